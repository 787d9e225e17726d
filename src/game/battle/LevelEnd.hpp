// The end-of-floor notice: a title, a result line and a 3 s countdown that then moves the floor.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Routine.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/PanelData.hpp"

namespace engine {
class Text;
}

namespace game {

class LevelEndData : public engine::PanelData {
 public:
  int levelNumber = 0;  // floors to move when the countdown ends
  std::string nameValue;
  std::string messageValue;
  bool isShow = false;
};

class LevelEnd : public engine::Panel {
 public:
  static constexpr const char* kName = "LevelEnd";

  engine::Text* NameText = nullptr;
  engine::Text* MessageText = nullptr;
  engine::Text* CloseText = nullptr;
  int closeTime = 3;

  void BindControls(engine::LayoutBinder& binder) override;
  void OnOpen(std::shared_ptr<engine::PanelData> data) override;
  void OnClose() override;
  void OnClear() override;
  // The floors the countdown moves at its end: the notice's number in the main dungeon, none from a run.
  int FloorsToMove() const;

 private:
  engine::Routine Countdown();
  void Finish();
  void ShowClose();

  std::shared_ptr<LevelEndData> data_;
  engine::RoutineHandle countdown_;
};

}  // namespace game
