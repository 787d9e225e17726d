/*
 * Opens dialog screens with a scale tween after closing the recorded ones through the controller,
 * and runs a question group that is shown and hidden by one object's active flag. Of the group's
 * methods, Bind must come before Wire, which adds listeners only to buttons already bound; Ask
 * then shows the group.
 */
#include "game/ui/DialogPanel.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/MainController.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

void DialogPanel::OpenDialog(const std::string& name) {
  if (HasController()) Controller().CloseShowPanelExcept(name);
  PopIn(transform());
}

void DialogPanel::OpenUnclosable(engine::Transform& frame) {
  if (HasController()) Controller().CloseShowPanels();
  PopIn(frame);
}

void DialogPanel::PopIn(engine::Transform& t) {
  if (!hasLayoutScale_) {
    layoutScale_ = t.localScale;
    hasLayoutScale_ = true;
  }
  // The earlier tween is stopped before the scale is reset, so two tweens do not write the same
  // scale.
  popIn_.Kill();
  t.localScale = {0, 0, 0};
  popIn_ = engine::Tweens::Scale(t, layoutScale_, kPopInSeconds);
}

void DialogPanel::WireClose(engine::Button* button) {
  if (button) button->onClick.AddListener([this] { CloseSelf(); });
}

void ConfirmDialog::Bind(engine::LayoutBinder& binder, bool withNoButton) {
  Dialog = binder.Object("Dialog");
  DialogText = binder.Get<engine::Text>("Dialog/DialogText");
  DialogYesBtn = binder.Get<engine::Button>("Dialog/DialogYesBtn");
  // Without a no button the pointer stays null and Wire skips it.
  if (withNoButton) DialogNoBtn = binder.Get<engine::Button>("Dialog/DialogNoBtn");
  DialogCloseBg = binder.Get<engine::Button>("Dialog/DialogCloseBg");
}

void ConfirmDialog::Wire(std::function<void()> confirm) {
  auto hide = [this] { Hide(); };
  if (DialogNoBtn) DialogNoBtn->onClick.AddListener(hide);
  if (DialogCloseBg) DialogCloseBg->onClick.AddListener(hide);
  if (DialogYesBtn)
    DialogYesBtn->onClick.AddListener([this, confirm = std::move(confirm)] {
      // An empty confirm makes yes a plain close. Hide comes last, so a question asked from within
      // confirm would be hidden again.
      if (confirm) confirm();
      Hide();
    });
}

void ConfirmDialog::Ask(const std::string& question) {
  if (DialogText) DialogText->text = question;
  if (Dialog) Dialog->SetActive(true);
}

void ConfirmDialog::Hide() {
  if (Dialog) Dialog->SetActive(false);
}

}  // namespace game
