#include "game/screens/FiveStartPanel.hpp"

#include "engine/io/Browser.hpp"
#include "engine/io/Settings.hpp"
#include "engine/ui/Button.hpp"
#include "game/core/MainController.hpp"
#include "game/core/SafeMath.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

void FiveStartPanel::Init() {
  S4->onClick.AddListener([this] { Rate(100); });
  S5->onClick.AddListener([this] { Rate(200); });
}

// The diamonds are shown and saved by the next hub refresh.
void FiveStartPanel::Rate(int diamonds) {
  MainData& record = Record();
  record.gem = SatAdd(record.gem, diamonds);
  OpenUrl();
  CloseSelf();
}

void FiveStartPanel::OpenUrl() { engine::Browser::Open(engine::Settings::String("reviewUrl")); }

}  // namespace game
