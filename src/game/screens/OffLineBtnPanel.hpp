// The offline-income screen: turns the time since the last collection into rolls on six tallies,
// shows what waits, and pays it once on the claim button or twice through a rewarded video.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Ref.hpp"
#include "engine/ui/PanelData.hpp"
#include "game/services/AdRequest.hpp"
#include "game/ui/DialogScreen.hpp"

namespace game {

class MainPanel;
struct MainData;

class OffLineBtnPanelData : public engine::PanelData {
 public:
  engine::Ref<MainPanel> mainPanel;  // pays the claim
};

class OffLineBtnPanel : public DialogScreen<OffLineBtnPanel, OffLineBtnPanelData> {
 public:
  static constexpr const char* kName = "OffLineBtnPanel";
  static constexpr int64_t kSecondsPerRoll = 120;
  static constexpr int64_t kMaxRolls = 750;
  static constexpr AdRequest kAdType = AdRequest::DoubleOffline;  // the ad reward that pays the tallies twice

  engine::Text* YaoshuiText = nullptr;
  engine::Text* ZhuangbeiText = nullptr;
  engine::Text* ZSText = nullptr;
  engine::Text* JZText = nullptr;
  engine::Text* CoinText = nullptr;
  engine::Text* ExpText = nullptr;
  engine::Button* YesBtn = nullptr;
  engine::Button* AdBtn = nullptr;
  engine::Button* ZCloseBtn = nullptr;
  engine::Button* ZClosePanel = nullptr;

  // The rolls that `elapsed` seconds earn: one per whole 120 s, at most 750, none for a clock
  // that went back.
  static int RollsFor(int64_t elapsed);
  // Rolls the income from the last collection up to `now` into the record's tallies.
  static void CollectOffline(MainData& d, int64_t now);

  void BindControls(engine::LayoutBinder& binder) override;

 private:
  void Init() override;
  void Open() override;
  void ShowTallies();
  void Claim();
  void ClaimDoubled();
};

}  // namespace game
