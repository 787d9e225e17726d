// The tower screen: the next floor with its recommended power, reward and
// monsters, and the start of a timed climb that the hero finishes while it goes
// on fighting.
#pragma once
#include <cstdint>
#include <memory>

#include "game/ui/DialogScreen.hpp"

namespace game {

class MoTaPanel : public DialogScreen<MoTaPanel> {
 public:
  static constexpr const char* kName = "MoTaPanel";
  static constexpr int kPortraitCycle = 120;

  // The climb factor of floor L for that combat power (no division by a power
  // of 0).
  static int64_t ClimbFactor(int32_t floor, int32_t power);
  // Seconds a climb of floor L takes for that power.
  static int64_t ClimbSeconds(int32_t floor, int32_t power) { return ClimbFactor(floor, power) * 60 + 60; }
  // Seconds left as whole minutes, as the screen shows them.
  static int64_t ShownMinutes(float seconds) { return static_cast<int64_t>(seconds / 60 + 1); }

  engine::Text* PName = nullptr;
  engine::Text* MessageText = nullptr;
  engine::Text* TimeText = nullptr;
  engine::Text* UpText = nullptr;
  engine::Button* ZButton_YES = nullptr;
  engine::Button* ZCloseBtn = nullptr;
  engine::Button* ZClosePanel = nullptr;
  engine::GameObject* Contents = nullptr;
  engine::GameObject* Dialog = nullptr;

  void BindControls(engine::LayoutBinder& binder) override;

  void Begin();

 private:
  void Init() override;
  void Open() override;
  void ShowClimbing(float secondsLeft);
  void ShowPortraits(int32_t floor);
};

}  // namespace game
