/*
 * Fills the floor dialog from the current mode and handles its three actions. Open takes both
 * lines and the visibility of FBBtn from LinesFor, which reads no state beyond its two arguments.
 * The listeners added in Init lead to Move, which asks for an ad or shifts the floor through the
 * hub, or to LeaveBeastFight; both close the dialog at the end.
 */
#include "game/battle/LevelPanel.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/MonsterContext.hpp"
#include "game/battle/MonsterGenerator.hpp"
#include "game/battle/Player.hpp"
#include "game/core/GameConstants.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/services/AdSDKManager.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

constexpr int kMonsterKinds = 198;

// The default name serves whichever dungeon mode has no case of its own, since LinesFor calls this
// only after IsDungeon.
std::string DungeonName(GameMode mode) {
  switch (mode) {
    case GameMode::BossDungeon: return "Boss副本";
    case GameMode::ExpDungeon: return "经验副本";
    case GameMode::CoinDungeon: return "金币副本";
    case GameMode::GemDungeon: return "钻石副本";
    default: return "洗练副本";
  }
}

std::string RealmRun(GameMode mode) {
  switch (mode) {
    case GameMode::TwinsRealm: return "双生子进行中";
    case GameMode::BurstRealm: return "大爆发进行中";
    case GameMode::BirdsRealm: return "飞鸟丛进行中";
    default: return "四罪恶进行中";
  }
}

}  // namespace

LevelPanel::Lines LevelPanel::LinesFor(GameMode mode, int g) {
  if (mode == GameMode::MainDungeon) {
    // Floor 200 gives kinds 2 and 3; floor 197 gives 197 and 198, as the second number does not
    // wrap.
    const int kind = g % kMonsterKinds;
    // The second step keeps the index in 0 to 6 for a negative floor too: -3 % 7 is -3, then 4.
    // Floor 20 gives 6.
    const int modifier = ((g % 7) + 7) % 7;
    return {"目前" + std::to_string(g) + "层", "怪物编号" + std::to_string(kind) + "\n怪物编号" +
                                                std::to_string(kind + 1) + "\n" +
                                                std::string(GameConstants::LevelMessage[modifier])};
  }
  if (IsDungeon(mode)) return {DungeonName(mode), "副本进行中"};
  if (IsRealm(mode)) return {"诡异秘境", RealmRun(mode)};
  // Modes left over are taken as a beast fight, the one case that offers the way out.
  return {"压制异兽", "进行中", true};
}

void LevelPanel::Init() {
  FBBtn->onClick.AddListener([this] { LeaveBeastFight(); });
  UpBtn->onClick.AddListener([this] { Move(AdRequest::FloorsDown, kFloorStep); });
  DownBtn->onClick.AddListener([this] { Move(AdRequest::FloorsUp, -kFloorStep); });
}

void LevelPanel::Open() {
  const MainController& c = Controller();
  const Lines lines = LinesFor(c.mapNumber, c.mainData->gameLevel);
  FBBtn->gameObject().SetActive(lines.leaveFight);
  Message1Text->text = lines.message1;
  Message2Text->text = lines.message2;
}

// Without the entitlement a video pays the move (15 floors); with it the move of 5 is at once,
// refused only once the day's videos are spent.
void LevelPanel::Move(AdRequest request, int floors) {
  MainController& c = Controller();
  if (!c.mainData->adFree) {
    // The floors argument plays no part on this path; only the request is handed over.
    if (AdSDKManager::Instance) AdSDKManager::Instance->LoadRewardAd(request);
  } else if (c.mainData->guanggaoNumber < 0) {
    TipMessage::Show("今日数上限了");
  } else if (MainPanel* hub = c.mainPanel.get()) {
    hub->GameLevelAdd(floors, 0);
  }
  CloseSelf();
}

void LevelPanel::LeaveBeastFight() {
  if (MonsterGenerator* spawner = MonsterGenerator::Instance)
    if (engine::GameObject* beast = spawner->mboss.get()) beast->SetActive(false);
  // A sealed beast's run end still to come would move the main floor on after the hero left.
  if (Player* hero = MonsterContext::HeroController()) hero->CancelRunEnd();
  // A move of 0 floors, made after the cancel so that no pending run end can follow it.
  if (MainPanel* hub = Controller().mainPanel.get()) hub->GameLevelAdd(0, 0);
  CloseSelf();
}

}  // namespace game
