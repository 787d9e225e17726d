/*
 * Types one line of story into a label and closes on either button. The typing is started in
 * OnInit, not OnOpen, and needs TextChat to be bound by then.
 */
#include "game/screens/DialogBox.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Text.hpp"

namespace game {

void DialogBox::OnInit(std::shared_ptr<engine::PanelData> data) {
  data_ = Adopt<DialogBoxData>(data);
  engine::Tweens::Text(TextChat->gameObject(), &TextChat->text, kLine, 2);
  WireClose(Button_Skip);
  WireClose(DCloseBtn);
}

void DialogBox::OnOpen(std::shared_ptr<engine::PanelData> data) {
  OpenDialog(kName);
  data_ = Adopt<DialogBoxData>(data);
}

void DialogBox::OnClear() { data_.reset(); }

}  // namespace game
