// A one-line text entry: the text the player typed, a placeholder while it is empty, a length limit.
// Its child labels "Text" and "Placeholder" (when present) show them.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/ui/UIEvent.hpp"

namespace engine {

class Text;

class InputField : public Component {
 public:
  static constexpr const char* kTypeName = "InputField";

  std::string text;
  std::string placeholder;
  int characterLimit = 0;  // in characters (code points); 0: no limit
  bool interactable = true;
  UIEvent onValueChanged;

  // Replaces the text, cut to the limit, and shows it.
  void SetText(std::string_view value);
  // Typing while focused: appends (within the limit) or removes the last character.
  void Append(std::string_view utf8);
  void Backspace();
  bool focused() const { return focused_; }
  // Shows the text (or the placeholder) in the labels; also each frame, for text written directly.
  void Refresh();

  void Update() override { Refresh(); }

 private:
  friend class EventSystem;
  bool focused_ = false;
};

}  // namespace engine
