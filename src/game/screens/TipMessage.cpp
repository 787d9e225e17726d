/*
 * Shows a short text and keeps its band clear of whatever the open dialogs draw. Show opens the
 * panel with the text, Open restarts the closing timer, and Place works out the band's height from
 * the rects DialogRects gathers, again on each update.
 */
#include "game/screens/TipMessage.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/screens/StartPanel.hpp"
#include "game/screens/TipMessagePlacement.hpp"

namespace game {

namespace {

// What the screens drawn under the toast and over the hub (or from the title up) show. The hub's own
// place for the toast is the layout's; the title's name and start button stay clear of it.
std::vector<engine::Rect> DialogRects(const engine::Transform& toast, bool controlsOnly) {
  std::vector<engine::Rect> out;
  if (!toast.parent()) return out;
  for (const engine::Transform* screen : toast.parent()->children()) {
    const auto* panel = screen->gameObject().GetComponent<engine::Panel>();
    if (screen == &toast || !panel) continue;
    bool hub = panel->panelName() == MainPanel::kName;
    // The hub and the title each start afresh, so rects of screens before them are dropped. The
    // title's own rects are then added, the hub's are not.
    if (hub || panel->panelName() == StartPanel::kName) out.clear();
    if (hub) continue;
    auto more = tip::DrawnRects(*screen, controlsOnly);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

}  // namespace

void TipMessage::Show(const std::string& text) {
  auto data = std::make_shared<TipMessageData>();
  data->TipValue = text;
  engine::PanelManager::Open<TipMessage>(data);
}

void TipMessage::Init() {
  // Read once, before Place first moves the band; read later, it would return a moved height and
  // the band would lose its layout place.
  layoutHeight_ = TipBg->rectTransform().anchoredPosition().y;
}

void TipMessage::Open() {
  TipText->text = data_->TipValue;
  // Without this stop, a toast shown at 0 s and again at 1 s would close at 1.5 s instead of 2.5
  // s.
  closeRoutine_.Stop();
  closeRoutine_ = StartCoroutine(ClosePanel(kShowSeconds));
  Place();
}

void TipMessage::Place() {
  // OnClear resets this pointer, and Place is also called from Update and OnRaised.
  if (!TipBg) return;
  engine::RectTransform& band = TipBg->rectTransform();
  std::optional<float> height = tip::FreeHeight(DialogRects(transform(), false), band.size(), layoutHeight_);
  // Second try with controls and labels only, for when the full set of rects leaves no room.
  if (!height) height = tip::FreeHeight(DialogRects(transform(), true), band.size(), layoutHeight_);
  band.SetAnchoredPosition({band.anchoredPosition().x, height.value_or(layoutHeight_)});
}

engine::Routine TipMessage::ClosePanel(float time) {
  co_await engine::Wait(time);
  engine::PanelManager::Close<TipMessage>();
}

void TipMessage::OnClear() {
  RecordScreen::OnClear();
  TipText = nullptr;
  TipBg = nullptr;
}

}  // namespace game
