// A clickable control: the EventSystem presses it under the pointer and clicks it on release.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/UIEvent.hpp"

namespace engine {

class Button : public Component {
 public:
  static constexpr const char* kTypeName = "Button";

  UIEvent onClick;
  bool interactable = true;

  // Tints multiplied into the object's image colour by the renderer.
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool pressed() const { return pressed_; }
  Color tint() const;
  // Clicks when active and interactable (what a release over the pressed button does).
  bool Click();

  void OnDisable() override { pressed_ = false; }

 private:
  friend class EventSystem;
  bool pressed_ = false;
};

}  // namespace engine
