// The end-of-floor notice: a title, a result line and a 3 s countdown that then moves the floor.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Routine.hpp"
#include "engine/ui/PanelData.hpp"
#include "game/ui/RecordScreen.hpp"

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

class LevelEnd : public RecordScreen<LevelEndData> {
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
  // Whether an end of floor or run is still to come: the hero's loot collection or this notice.
  static bool Pending();
  // Ends the floor now instead: the end still to come is dropped and a main floor it had won is
  // moved at once; the floor then starts at full health.
  static void EndNow();

 private:
  void Open() override;
  engine::Routine Countdown();
  void Finish();
  // Moves that many floors (0 starts the same one again) at full health.
  static void StartFloor(int floors);
  void ShowClose();

  engine::RoutineHandle countdown_;
};

}  // namespace game
