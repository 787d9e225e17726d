/*
 * Splits the star buttons into two paths. The close button and stars one to three get the plain
 * close wiring, while four and five stars call Rate with 100 and 200 diamonds.
 */
#include "game/screens/FiveStartPanel.hpp"

#include "engine/io/Browser.hpp"
#include "engine/io/Settings.hpp"
#include "engine/ui/Button.hpp"
#include "game/core/MainController.hpp"
#include "game/core/SafeMath.hpp"

namespace game {

void FiveStartPanel::OnInit(std::shared_ptr<engine::PanelData> data) {
  data_ = Adopt<FiveStartPanelData>(data);
  for (engine::Button* closing : {ShopCloseBtn, S1, S2, S3}) WireClose(closing);
  S4->onClick.AddListener([this] { Rate(100); });
  S5->onClick.AddListener([this] { Rate(200); });
}

void FiveStartPanel::OnOpen(std::shared_ptr<engine::PanelData> data) {
  OpenDialog(kName);
  data_ = Adopt<FiveStartPanelData>(data);
}

// The diamonds are shown and saved by the next hub refresh.
void FiveStartPanel::Rate(int diamonds) {
  MainData& record = *MainController::Instance->mainData;
  // The record is credited before the browser opens, so the reward does not depend on what happens
  // on the review page.
  record.gem = SatAdd(record.gem, diamonds);
  OpenUrl();
  CloseSelf();
}

void FiveStartPanel::OpenUrl() { engine::Browser::Open(engine::Settings::String("reviewUrl")); }

void FiveStartPanel::OnClear() { data_.reset(); }

}  // namespace game
