#include "game/battle/MonsterGenerator.hpp"

#include <algorithm>

#include "engine/audio/Audio.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "game/battle/MonsterContext.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/Player.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/hub/MainPanel.hpp"

namespace game {

using engine::GameObject;

// A scene torn down without OnDestroy must not leave the static pointing at freed memory.
MonsterGenerator::~MonsterGenerator() {
  if (Instance == this) Instance = nullptr;
}

void MonsterGenerator::Awake() { Instance = this; }

void MonsterGenerator::Start() { Instance = this; }

void MonsterGenerator::OnDestroy() {
  if (ObjectPool::Instance) ObjectPool::Instance->Clear(monsterName1, ObjectPool::Instance->monsterPools);
  if (Instance == this) Instance = nullptr;
}

void MonsterGenerator::Begin(float min, float max, int mapNumber) {
  mNumber = mapNumber;
  engine::Log::Debug("进入MonsterGenerator:{}", mapNumber);
  actionTime = 0;
  const char* music = mapNumber == -1                                      ? "resources://Music/m3"
                      : (mapNumber >= 10 && mapNumber <= 12)               ? "resources://Music/m2"
                                                                           : "resources://Music/m1";
  engine::Audio::Current().PlayMusic(music, true);
  mGeneratorTime = engine::Time::time;
  mDuration = engine::Random::Range(DurationMin, DurationMax);
  if (mapPoints && mapPoints->transform().childCount() >= 2) {
    point1 = mapPoints->transform().GetChild(1)->position();
    point2 = mapPoints->transform().GetChild(0)->position();
  }
  start = true;
  DurationMin = min;
  DurationMax = max;
  progressTime = 240;
  if (mNumber != -1) {
    DurationMin /= 2;
    DurationMax /= 2;
    if (mNumber == 11 || mNumber == 12) {
      DurationMin /= 3;
      DurationMax /= 3;
      progressTime = 480;
    }
    if (mNumber == 12) {
      monsterName1 = "m" + std::to_string(engine::Random::Range(124, 127));
      monsterName2 = "m" + std::to_string(engine::Random::Range(124, 127));
    }
  }
  isShowBoss = false;
}

void MonsterGenerator::StopUpdate() { start = false; }

void MonsterGenerator::Update() {
  if (start && engine::Time::time - mGeneratorTime > mDuration) Tick();
}

void MonsterGenerator::Tick() {
  mGeneratorTime = engine::Time::time;
  MainData* data = MainController::Instance ? MainController::Instance->mainData.get() : nullptr;
  if (data && data->addSpeedTime > 0) {
    data->addSpeedTime -= mDuration;
    actionTime += 4 * mDuration;
  } else {
    actionTime += 2 * mDuration;
  }
  if (MainController::Instance)
    if (MainPanel* panel = MainController::Instance->mainPanel.get())
      panel->SetMapProgressUI((actionTime + 10) / progressTime);
  mDuration = engine::Random::Range(DurationMin, DurationMax);
  switch (mNumber) {
    case 0:
      Stop();
      SpawnBoss(monsterName1, point1);
      break;
    case 1: case 2: case 3:
      if (actionTime > 320) End();
      else RegularSpawn();
      break;
    case 10: RuleRealm10(); break;
    case 11: EndRealm(1, 480); break;
    case 12: EndRealm(2, 480); break;
    case 13: RuleRealm13(); break;
    case 100: case 101: case 102: case 103: RuleBeast(); break;
    default: BossOrSpawn(); break;
  }
}

GameObject* MonsterGenerator::SpawnMonster(const std::string& name, engine::Vector3 place) {
  if (!ObjectPool::Instance) return nullptr;
  GameObject* monster = ObjectPool::Instance->GetObject(name, ObjectPool::Instance->monsterPools, false);
  place.x += engine::Random::Range(-0.5f, 0.5f);
  monster->transform().SetPosition(place);
  monster->transform().localScale = {0.6f, 0.6f, 0.6f};
  monster->SetActive(true);
  return monster;
}

GameObject* MonsterGenerator::SpawnBoss(const std::string& name, engine::Vector3 place, float scale, bool vary) {
  if (!ObjectPool::Instance) return nullptr;
  GameObject* boss = ObjectPool::Instance->GetObject(name, ObjectPool::Instance->monsterPools, false);
  if (vary) place.x += engine::Random::Range(-0.5f, 0.5f);
  boss->transform().SetPosition(place);
  boss->transform().localScale = {scale, scale, scale};
  // Named before activation, so the pool never hands this copy out again.
  boss->name = name + "_Boss";
  boss->SetActive(true);
  return boss;
}

void MonsterGenerator::RegularSpawn() {
  if (engine::Random::Range(0, 2) == 0) SpawnMonster(monsterName1, point1);
  else SpawnMonster(monsterName2, point2);
}

void MonsterGenerator::BossOrSpawn() {
  if (actionTime < 200) {
    RegularSpawn();
    return;
  }
  bool first = engine::Random::Range(0, 2) == 0;
  SpawnBoss(monsterName1, first ? point1 : point2);
  Stop();
}

void MonsterGenerator::Stop() {
  start = false;
  actionTime = 0;
}

// A run over on its clock or by its seal takes its monsters and bosses with it at once, so that
// none of them fights on while the hero collects the loot or after it has gone back.
void MonsterGenerator::End() {
  Stop();
  if (ObjectPool::Instance) ObjectPool::Instance->ClearAll("monsterPools");
  if (Player* hero = MonsterContext::HeroController()) hero->CollectionStart();
}

void MonsterGenerator::EndRealm(int realm, float limit) {
  if (actionTime <= limit) {
    if (realm == 0) SpawnMonster(monsterName1, point1);
    else if (realm != 3) RegularSpawn();
    return;
  }
  End();
  MainData& data = MonsterContext::Data();
  data.mjLevel[realm] += 1;
  data.taskNumber[25] = std::max(data.taskNumber[25], data.mjLevel[realm]);
}

void MonsterGenerator::RuleRealm10() {
  if (!isShowBoss) {
    isShowBoss = true;
    SpawnBoss(monsterName1, point1);
    SpawnBoss(monsterName2, point2);
  }
  EndRealm(0, 320);
}

void MonsterGenerator::RuleRealm13() {
  if (!isShowBoss) {
    isShowBoss = true;
    SpawnBoss(monsterName1, point1, 1, false);
    SpawnBoss(monsterName2, point2, 1, false);
    SpawnBoss("m97", {point1.x - 1, point1.y, point1.z}, 1, false);
    SpawnBoss("m175", {point2.x + 1, point2.y, point2.z}, 1, false);
  }
  if (actionTime > 180) {
    EndRealm(3, 180);
    return;
  }
  if (actionTime < 30) SpawnMonster(monsterName2, point2);
  else if (actionTime > 30 && actionTime < 60) SpawnMonster(monsterName1, point1);
}

void MonsterGenerator::RuleBeast() {
  static constexpr std::pair<const char*, float> kBeasts[4] = {
      {"monster3", 2.6f}, {"monster7", 1.3f}, {"monster15", 1.3f}, {"monster16", 2.6f}};
  int beast = mNumber - 100;
  if (!isShowBoss) {
    isShowBoss = true;
    monsterName1 = kBeasts[beast].first;
    mboss = SpawnBoss(monsterName1, point1, kBeasts[beast].second);
  }
  if (MonsterContext::Data().yishouHp[beast] > 0) return;
  if (mboss) mboss->SetActive(false);
  End();
}

}  // namespace game
