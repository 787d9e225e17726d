// Pointer input for the UI: queued pointer events in screen pixels ((0, 0) bottom-left, y up),
// hit-tested against every canvas in Input(). A press on a button and a release over the same
// button clicks it; a press that hits no raycast target falls through to the game as a tap.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace engine {

class Button;
class GameObject;
class Graphic;
class InputField;

class EventSystem : public EngineSystem {
 public:
  EventSystem();
  ~EventSystem() override;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The latest one constructed and still alive (null when none).
  static EventSystem* Current();

  void PointerDown(float x, float y);
  void PointerUp(float x, float y);
  void PointerMove(float x, float y);
  // Typed text and backspace go to the focused input field.
  void TypeText(std::string_view utf8);
  void Backspace();

  void Input() override;
  // Taps nobody took during the frame are dropped.
  void EndFrame() override {
    taps_.clear();
    uiPresses_ = 0;
  }

  // The topmost raycast target under a screen point: later siblings and children draw over
  // earlier ones and parents, later canvases over earlier ones; inactive objects, disabled or
  // non-target graphics and rects scaled flat are skipped.
  Graphic* Raycast(Vector2 screen) const;
  bool IsPointerOverUI() const;
  bool IsPointerOverUI(float x, float y) const;
  // Screen points of this frame's presses that hit no UI; taking them empties the list.
  std::vector<Vector2> TakeTaps();
  // How many of this frame's presses hit the UI; taking them resets the count.
  int TakeUIPresses();
  bool PointerHeld() const { return held_; }
  Vector2 pointerPosition() const { return position_; }

  // Presses and releases at once on a point of the object's rect that the hit test gives to it:
  // its centre, or else the first such point among the cells that the edges of the raycast targets
  // over it cut its part on screen into (so a strip left in view is found however thin). False with
  // the reason: not active, not a button, not interactable, covered everywhere (by what covers its centre).
  bool ClickObject(GameObject& object, std::string* why = nullptr);
  // Presses and releases at once at a screen point.
  void Click(Vector2 screen);

 private:
  enum class Kind { Down, Up, Move };
  struct Event {
    Kind kind;
    Vector2 at;
  };
  void Handle(const Event& e);
  void Press(Vector2 at);
  void Release(Vector2 at);
  void Focus(InputField* field);

  std::vector<Event> queue_;
  std::vector<Vector2> taps_;
  int uiPresses_ = 0;
  Ref<Button> pressed_;
  Ref<InputField> focused_;
  Vector2 position_{};
  bool held_ = false;
  EventSystem* previous_ = nullptr;
};

}  // namespace engine
