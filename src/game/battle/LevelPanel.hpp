// The floor-info dialog: what the hero is fighting (floor, its two monster kinds and modifier, or
// the run in progress), moves of the main dungeon's floor and, in a beast fight, the way out.
#pragma once
#include <string>

#include "engine/core/Ref.hpp"
#include "engine/ui/PanelData.hpp"
#include "game/core/GameMode.hpp"
#include "game/services/AdRequest.hpp"
#include "game/ui/DialogScreen.hpp"

namespace game {

class MainPanel;

class LevelPanelData : public engine::PanelData {
 public:
  engine::Ref<MainPanel> mainPanel;  // the hub that opened it
};

class LevelPanel : public DialogScreen<LevelPanel, LevelPanelData> {
 public:
  static constexpr const char* kName = "LevelPanel";
  static constexpr int kFloorStep = 5;  // a move with the no-ads entitlement; a video moves 15

  engine::Button* ZClosePanel = nullptr;
  engine::Button* ZCloseBtn = nullptr;
  engine::Text* Message1Text = nullptr;
  engine::Text* Message2Text = nullptr;
  engine::Button* FBBtn = nullptr;
  engine::Button* UpBtn = nullptr;
  engine::Button* DownBtn = nullptr;

  // The two lines for mode (MainController::mapNumber) on floor gameLevel, and whether the way out
  // of a beast fight is offered.
  struct Lines {
    std::string message1, message2;
    bool leaveFight = false;
  };
  static Lines LinesFor(GameMode mode, int gameLevel);

  void BindControls(engine::LayoutBinder& binder) override;

 private:
  void Init() override;
  void Open() override;
  void Move(AdRequest request, int floors);
  void LeaveBeastFight();
};

}  // namespace game
