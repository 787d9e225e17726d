// Looks up a screen's named controls in its layout and records what is missing.
//
// A path is names separated by "/": the first is searched among all descendants of the root
// (depth first), each next one among the descendants of the previous match.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.hpp"

namespace engine {

class LayoutBinder {
 public:
  LayoutBinder(std::string layoutName, GameObject& root) : layout_(std::move(layoutName)), root_(root) {}

  // The object at path; records "layout <Name>: missing control <path>" when there is none.
  GameObject* Object(std::string_view path);
  // The T on the object at path; records the missing control or the missing widget.
  template <class T>
  T* Get(std::string_view path) {
    GameObject* object = Object(path);
    if (!object) return nullptr;
    if (auto* widget = object->GetComponent<T>()) return widget;
    Fail("control " + std::string(path) + " has no " + WidgetName<T>());
    return nullptr;
  }
  // The object at path, or null without recording an error (optional controls).
  GameObject* Find(std::string_view path) const;

  bool ok() const { return errors_.empty(); }
  const std::vector<std::string>& errors() const { return errors_; }
  const std::string& layoutName() const { return layout_; }
  GameObject& root() const { return root_; }

 private:
  template <class T>
  static std::string WidgetName() {
    if constexpr (requires { T::kTypeName; }) return T::kTypeName;
    else return "such component";
  }
  void Fail(const std::string& what);

  std::string layout_;
  GameObject& root_;
  std::vector<std::string> errors_;
};

}  // namespace engine
