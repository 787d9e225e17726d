// The newbie gift: seven days of rewards, one a calendar day, paid once (the shop can start it over).
#pragma once
#include <array>
#include <memory>

#include "engine/core/Ref.hpp"
#include "engine/ui/PanelData.hpp"
#include "game/ui/DialogScreen.hpp"

namespace game {

class MainPanel;
struct MainData;

class GiftBtnPanelData : public engine::PanelData {
 public:
  engine::Ref<MainPanel> mainPanel;  // shows new equipment; refreshed after the diamond day
};

class GiftBtnPanel : public DialogScreen<GiftBtnPanel, GiftBtnPanelData> {
 public:
  static constexpr const char* kName = "GiftBtnPanel";
  static constexpr int kDays = 7;

  engine::Button* ZCloseBtn = nullptr;
  engine::Button* ZClosePanel = nullptr;
  std::array<engine::Button*, kDays> D{};            // D1 .. D7
  std::array<engine::GameObject*, kDays> Check{};    // Check_1 .. Check_7

  // Whether newbie-gift day k can be claimed today.
  static bool Claimable(const MainData& d, int day);

  void BindControls(engine::LayoutBinder& binder) override;

  void ClickDay(int day);

 private:
  void Init() override;
  void Open() override;
  void PayDay(int day);
};

}  // namespace game
