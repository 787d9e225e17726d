// Base of the dialog screens opened over the hub: one dialog at a time, a pop-in from zero scale,
// close controls, and the confirmation sub-dialog.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/tween/Tween.hpp"
#include "game/ui/Screen.hpp"

namespace engine {
class Button;
class GameObject;
class LayoutBinder;
class Text;
}  // namespace engine

namespace game {

class DialogPanel : public Screen {
 public:
  static constexpr float kPopInSeconds = 0.3f;

  // The shared open step: closes every other recorded dialog, then pops in. The target scale is
  // the layout's own, read once, so a re-open during a pop-in cannot shrink the screen for good.
  void OpenDialog(const std::string& name);
  // The open step of a screen that must be answered: closes the other dialogs but stays out of
  // their record, so no dialog opened later closes it; only its frame pops in, so the backdrop
  // takes every press from the first frame.
  void OpenUnclosable(engine::Transform& frame);
  // Makes the button close this screen and do nothing else.
  void WireClose(engine::Button* button);

 private:
  void PopIn(engine::Transform& target);

  bool hasLayoutScale_ = false;
  engine::Vector3 layoutScale_{1, 1, 1};
  engine::Tween popIn_;
};

// A child group `Dialog` that asks before an action: `DialogText`, `DialogYesBtn`, an optional
// `DialogNoBtn` and the backdrop `DialogCloseBg`.
class ConfirmDialog {
 public:
  void Bind(engine::LayoutBinder& binder, bool withNoButton = true);
  // Wires the controls once; confirm runs on `DialogYesBtn`, then the group hides.
  void Wire(std::function<void()> confirm);
  void Ask(const std::string& question);
  void Hide();

  engine::GameObject* Dialog = nullptr;
  engine::Text* DialogText = nullptr;
  engine::Button* DialogYesBtn = nullptr;
  engine::Button* DialogNoBtn = nullptr;
  engine::Button* DialogCloseBg = nullptr;
};

}  // namespace game
