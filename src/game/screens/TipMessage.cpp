/*
 * Carries a message from a static call to the toast: Show wraps the text in panel data, OnOpen
 * writes it to the label and starts a coroutine that closes the panel.
 */
#include "game/screens/TipMessage.hpp"

#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"

namespace game {

void TipMessage::Show(const std::string& text) {
  auto data = std::make_shared<TipMessageData>();
  data->TipValue = text;
  engine::PanelManager::Open<TipMessage>(data);
}

std::shared_ptr<TipMessageData> TipMessage::data() {
  if (!data_) data_ = std::make_shared<TipMessageData>();
  return data_;
}

void TipMessage::OnInit(std::shared_ptr<engine::PanelData> data) { data_ = Adopt<TipMessageData>(data); }

void TipMessage::OnOpen(std::shared_ptr<engine::PanelData> data) {
  data_ = Adopt<TipMessageData>(data);
  TipText->text = data_->TipValue;
  // The earlier countdown has to end first: with messages at 0 s and 1 s it would close the second
  // at 1.5 s instead of 2.5 s.
  closeRoutine_.Stop();
  closeRoutine_ = StartCoroutine(ClosePanel(kShowSeconds));
}

engine::Routine TipMessage::ClosePanel(float time) {
  co_await engine::Wait(time);
  engine::PanelManager::Close<TipMessage>();
}

void TipMessage::OnClear() {
  TipText = nullptr;
  data_.reset();
}

}  // namespace game
