// The hub screen's floor operations: floor change, floor start, mode title and run progress bar.
#include <algorithm>
#include <string>

#include "engine/audio/Audio.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/HitPanel.hpp"
#include "game/battle/LevelEnd.hpp"
#include "game/battle/Map.hpp"
#include "game/battle/MonsterContext.hpp"
#include "game/battle/MonsterGenerator.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/core/MainController.hpp"
#include "game/core/TaskModel.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

// Floors pick their spawn-point group by remainder: floor 30 uses group 30, floor 31 group 0 and
// floor 32 group 1.
constexpr int kFloorGroups = 31;

std::string RunEndMessage(GameMode mode) {
  if (IsRealm(mode)) return "秘境完成 回到地牢";
  if (IsBeast(mode)) return "异兽封印 回到地牢";
  if (mode == GameMode::MainDungeon) return "击败Boss 进入下层";
  return "副本完成 回到地牢";
}

}  // namespace

// Ends the current floor or run. With time 0 the next floor starts at once through InitPlayer; any
// other value opens the LevelEnd notice, which carries number along, and InitPlayer is not called
// here. The length of time itself is not used.
void MainPanel::GameLevelAdd(int number, float time) {
  // Heroes and spawner are halted before the pools below are cleared, so the field is not being
  // refilled while it is emptied.
  if (PlayerGenerator::Instance) PlayerGenerator::Instance->start = false;
  MonsterGenerator* spawner = MonsterGenerator::Instance;
  if (spawner) spawner->StopUpdate();
  auto reset = std::make_shared<HitPanelData>();
  reset->initPanel = true;
  engine::PanelManager::Open<HitPanel>(reset);
  if (ObjectPool* pool = ObjectPool::Instance; pool && spawner) {
    // A run's bosses end with the run; a main-dungeon floor clears only its regular monsters.
    if (Controller().mapNumber != GameMode::MainDungeon) {
      pool->ClearAll("monsterPools");
    } else {
      // These are still the names of the floor that is ending. InitPlayer overwrites them, so the
      // clearing has to come first.
      pool->SetObjects(spawner->monsterName1, pool->monsterPools);
      pool->SetObjects(spawner->monsterName2, pool->monsterPools);
    }
  }
  engine::Time::timeScale = 1;
  if (time == 0) {
    InitPlayer(number);
    return;
  }
  // Only an announced ending counts for the task; a start with time 0 returns above without
  // credit.
  Record().AddTask(TaskRow::MainFloors, 1);
  engine::Audio::Current().PlayEffect("resources://Music/bossEnd");
  auto notice = std::make_shared<LevelEndData>();
  notice->levelNumber = number;
  notice->nameValue = "提示";
  // mapNumber still holds the mode that just ended; InitPlayer later sets it back to MainDungeon,
  // so the message is chosen now.
  notice->messageValue = RunEndMessage(Controller().mapNumber);
  engine::PanelManager::Open<LevelEnd>(notice);
}

// In the main dungeon number is the step in floors. Coming from any other mode it leaves gameLevel
// alone and only decides, by being non-zero, whether the return is announced.
void MainPanel::InitPlayer(int number) {
  MainController& h = Controller();
  MainData& d = *h.mainData;
  if (h.mapNumber == GameMode::MainDungeon) {
    // The floor never drops below 1: floor 3 with number -5 gives max(-2, 1) = 1.
    d.gameLevel = static_cast<int32_t>(std::max<int64_t>(int64_t{d.gameLevel} + number, 1));
    if (number != 0) SetStoryMenu("主线地牢" + std::to_string(d.gameLevel) + "层", 2);
  } else {
    h.mapNumber = GameMode::MainDungeon;
    if (number != 0) SetStoryMenu("回到地牢", 2);
  }
  // The title is built from the mode and the floor, so both must be settled by now.
  UpdateGameLevel();
  Map* map = data()->MapController.get();
  // The floors cycle through 31 groups, whatever else the map holds.
  const size_t index = static_cast<size_t>(d.gameLevel % kFloorGroups);
  // With no matching group the floor title has already changed, but neither heroes nor monsters
  // are started.
  if (!map || map->playerPointList.size() <= index) {
    engine::Log::Error("MainPanel: the main dungeon map has no spawn-point group {}", index);
    return;
  }
  engine::GameObject* group = map->playerPointList[index].get();
  if (PlayerGenerator* heroes = PlayerGenerator::Instance) {
    // Heroes and monsters share one group, and each gets it before its Begin, which is not passed
    // the group.
    heroes->mapPoints = group;
    heroes->Begin();
  }
  if (MonsterGenerator* spawner = MonsterGenerator::Instance) {
    // Two neighbouring names per floor: floor 197 gives m197 and m198, floor 198 wraps to m0 and
    // m1, floor 200 gives m2 and m3.
    int n = d.gameLevel % 198;
    spawner->monsterName1 = "m" + std::to_string(n);
    spawner->monsterName2 = "m" + std::to_string(n + 1);
    spawner->mapPoints = group;
    spawner->Begin(0.4f, 1, GameMode::MainDungeon);
  }
}

// Returns quietly if the label is unbound or there is no controller yet. The modes without a case
// of their own share two titles, split by IsRealm.
void MainPanel::UpdateGameLevel() {
  if (!GameLevel || !HasController()) return;
  MainController& h = Controller();
  switch (h.mapNumber) {
    case GameMode::MainDungeon: GameLevel->text = "地牢" + std::to_string(h.mainData->gameLevel) + "层"; break;
    case GameMode::BossDungeon: GameLevel->text = "Boss副本"; break;
    case GameMode::ExpDungeon: GameLevel->text = "经验副本"; break;
    case GameMode::CoinDungeon: GameLevel->text = "金币副本"; break;
    case GameMode::GemDungeon: GameLevel->text = "钻石副本"; break;
    case GameMode::RefineDungeon: GameLevel->text = "洗练副本"; break;
    default: GameLevel->text = IsRealm(h.mapNumber) ? "诡异秘境" : "压制异兽"; break;
  }
}

// Spreads one value from 0 to 1 over four images that fill in turn, each covering a quarter. At
// 0.6, 4 * value is 2.4, so the fills are 1, 1, 0.4 and 0. Values outside the range leave all four
// empty or full.
void MainPanel::SetMapProgressUI(float value) {
  engine::Image* images[4] = {MapProgress1, MapProgress2, MapProgress3, MapProgress4};
  for (int k = 0; k < 4; ++k)
    if (images[k]) images[k]->fillAmount = std::clamp(4 * value - k, 0.f, 1.f);
}

}  // namespace game
