// The sign-in calendar: one day a calendar day, paid from a 28-day schedule, in cycles that start
// over after day 31. A day waits when the player skips one, so none is lost.
#pragma once
#include <memory>

#include "engine/core/Ref.hpp"
#include "engine/ui/PanelData.hpp"
#include "game/ui/DialogScreen.hpp"

namespace game {

class MainPanel;
struct MainData;

class DailyBtnPanelData : public engine::PanelData {
 public:
  engine::Ref<MainPanel> mainPanel;  // refreshed and saved after a press
};

class DailyBtnPanel : public DialogScreen<DailyBtnPanel, DailyBtnPanelData> {
 public:
  static constexpr const char* kName = "DailyBtnPanel";
  static constexpr int kDays = 31;
  static constexpr int kMarkChild = 3;  // the claimed mark of a day cell

  engine::Button* ZCloseBtn = nullptr;
  engine::Button* ZClosePanel = nullptr;
  engine::GameObject* Contents = nullptr;  // day cells "1" to "31", in day order, drawn from the schedule

  // Whether sign-in day d can be claimed today.
  static bool Claimable(const MainData& d, int day);
  // Pays day d's reward; true when it was equipment.
  static bool PayDay(int day);

  void BindControls(engine::LayoutBinder& binder) override;

  void ClickDay(engine::GameObject& cell);

 private:
  void Init() override;
};

}  // namespace game
