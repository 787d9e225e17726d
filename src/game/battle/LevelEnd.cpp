/*
 * Shows the end-of-floor notice, counts down and then restarts or moves the floor. Open halts both
 * generators, fills the texts and starts Countdown, which ends in Finish; Finish passes
 * FloorsToMove to StartFloor and closes the notice. EndNow reaches StartFloor without the
 * countdown. The isShow flag on the data follows the notice: set by Open, cleared on close or when
 * another notice replaces it.
 */
#include "game/battle/LevelEnd.hpp"

#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/MonsterContext.hpp"
#include "game/battle/MonsterGenerator.hpp"
#include "game/battle/Player.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/core/GameMode.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

void LevelEnd::BindControls(engine::LayoutBinder& binder) {
  NameText = binder.Get<engine::Text>("NameText");
  MessageText = binder.Get<engine::Text>("MessageText");
  CloseText = binder.Get<engine::Text>("CloseText");
}

void LevelEnd::OnClear() {
  RecordScreen::OnClear();
  // Nulled so the checks in Open and ShowClose skip labels that are gone.
  NameText = MessageText = CloseText = nullptr;
}

// The notice shown before stops showing as this one takes its place.
void LevelEnd::OnOpen(std::shared_ptr<engine::PanelData> data) {
  if (data_) data_->isShow = false;
  RecordScreen::OnOpen(std::move(data));
}

void LevelEnd::Open() {
  if (PlayerGenerator::Instance) PlayerGenerator::Instance->StopUpdate();
  if (MonsterGenerator::Instance) MonsterGenerator::Instance->StopUpdate();
  closeTime = 3;
  if (NameText) NameText->text = data_->nameValue;
  ShowClose();
  if (MessageText) MessageText->text = data_->messageValue;
  data_->isShow = true;
  // A countdown left from an earlier notice would also lower closeTime, making the seconds run too
  // fast and Finish come twice.
  countdown_.Stop();
  countdown_ = StartCoroutine(Countdown());
}

void LevelEnd::OnClose() {
  if (data_) data_->isShow = false;
}

void LevelEnd::ShowClose() {
  if (CloseText) CloseText->text = "倒计时" + std::to_string(closeTime) + "秒";
}

engine::Routine LevelEnd::Countdown() {
  // From 3, the one-second waits show 2, 1 and 0, so 0 is on screen when Finish runs.
  while (closeTime > 0) {
    co_await engine::Wait(1);
    closeTime -= 1;
    ShowClose();
  }
  Finish();
}

int LevelEnd::FloorsToMove() const {
  return HasController() && data_ && Controller().mapNumber == GameMode::MainDungeon ? data_->levelNumber : 0;
}

bool LevelEnd::Pending() {
  const Player* hero = MonsterContext::HeroController();
  return engine::PanelManager::IsOpen(kName) || (hero && hero->RunEndPending());
}

void LevelEnd::EndNow() {
  Player* hero = MonsterContext::HeroController();
  // CancelRunEnd returns the floors already won; 0, also used without a hero, starts the same
  // floor again.
  StartFloor(hero ? hero->CancelRunEnd() : 0);
}

void LevelEnd::Finish() {
  if (!HasController()) return;
  StartFloor(FloorsToMove());
  CloseSelf();
}

// Full health comes before the bar is redrawn, so a hero at 0 health shows no defeat.
void LevelEnd::StartFloor(int floors) {
  if (!HasController()) return;
  MainController& h = Controller();
  // Without a hub panel the floor stays as it is, but health is still refilled.
  if (MainPanel* panel = h.mainPanel.get()) panel->GameLevelAdd(floors, 0);
  Record().hp = h.hp;
  if (Player* hero = MonsterContext::HeroController()) hero->UpdateBar();
}

}  // namespace game
