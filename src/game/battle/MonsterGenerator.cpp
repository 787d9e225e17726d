/*
 * Drives a run's spawning from one timer. Begin sets the mode, the spawn places and the interval
 * range; after that Update calls Tick whenever the random interval has passed, and Tick advances
 * the level clock, updates the progress bar and applies the mode's rule. The rules spawn through
 * ObjectPool and finish with Stop, which only halts the spawner, or with End, which also clears
 * the monsters and starts the hero's collection. Begin must run first, since it is what sets
 * start.
 */
#include "game/battle/MonsterGenerator.hpp"

#include <algorithm>

#include "engine/audio/Audio.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "game/battle/MonsterContext.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/Player.hpp"
#include "game/core/GameMode.hpp"
#include "game/core/MainController.hpp"
#include "game/core/TaskModel.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

using engine::GameObject;

namespace {

// Level-clock values at which the rules act; each tick adds twice its interval to the clock (four
// times with the speed-up).
constexpr float kProgressTime = 240;      // fills the progress bar of most runs
constexpr float kLongProgressTime = 480;  // the same for the burst and birds realms
constexpr float kBossTime = 200;          // the main dungeon's boss comes out
constexpr float kDungeonTime = 320;       // the experience, coin and gem dungeons end
constexpr float kTwinsRealmTime = 320;
constexpr float kLongRealmTime = 480;     // the burst and birds realms end
constexpr float kFourEvilsRealmTime = 180;
constexpr float kFourEvilsFirstWave = 30;   // spawns of template 2 until then
constexpr float kFourEvilsSecondWave = 60;  // then spawns of template 1 until this

// The birds realm's own monster templates, "m124".."m126".
constexpr int kFirstBird = 124, kLastBird = 126;

constexpr bool IsLongRealm(GameMode mode) { return mode == GameMode::BurstRealm || mode == GameMode::BirdsRealm; }

}  // namespace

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

void MonsterGenerator::Begin(float min, float max, GameMode mapNumber) {
  mNumber = mapNumber;
  engine::Log::Debug("进入MonsterGenerator:{}", ModeNumber(mapNumber));
  actionTime = 0;
  // Relies on the enum keeping the realm modes next to each other, from TwinsRealm to BirdsRealm.
  const bool realmMusic = mapNumber >= GameMode::TwinsRealm && mapNumber <= GameMode::BirdsRealm;
  const char* music = mapNumber == GameMode::MainDungeon ? "resources://Music/m3"
                      : realmMusic                         ? "resources://Music/m2"
                                                           : "resources://Music/m1";
  engine::Audio::Current().PlayMusic(music, true);
  mGeneratorTime = engine::Time::time;
  mDuration = engine::Random::Range(DurationMin, DurationMax);
  // With fewer than two children the earlier places stay in use.
  if (mapPoints && mapPoints->transform().childCount() >= 2) {
    point1 = mapPoints->transform().GetChild(1)->position();
    point2 = mapPoints->transform().GetChild(0)->position();
  }
  start = true;
  DurationMin = min;
  DurationMax = max;
  progressTime = kProgressTime;
  if (mNumber != GameMode::MainDungeon) {
    // Runs outside the main dungeon spawn twice as fast and the long realms six times: a range of
    // 6 to 12 becomes 3 to 6, then 1 to 2.
    DurationMin /= 2;
    DurationMax /= 2;
    if (IsLongRealm(mNumber)) {
      DurationMin /= 3;
      DurationMax /= 3;
      progressTime = kLongProgressTime;
    }
    if (mNumber == GameMode::BirdsRealm) {
      // The two draws are independent, so both spawn places can bring out the same bird.
      monsterName1 = "m" + std::to_string(engine::Random::Range(kFirstBird, kLastBird + 1));
      monsterName2 = "m" + std::to_string(engine::Random::Range(kFirstBird, kLastBird + 1));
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
  MainData* data = HasController() ? Controller().mainData.get() : nullptr;
  // The interval that just ended is booked before a new one is drawn below: 3 seconds add 6 to the
  // clock, or 12 while addSpeedTime lasts, which then shrinks by 3.
  if (data && data->addSpeedTime > 0) {
    data->addSpeedTime -= mDuration;
    actionTime += 4 * mDuration;
  } else {
    actionTime += 2 * mDuration;
  }
  // The bar runs 10 clock units ahead: at 110 of 240 it shows 0.5, and it is full at 230.
  if (HasController())
    if (MainPanel* panel = Controller().mainPanel.get())
      panel->SetMapProgressUI((actionTime + 10) / progressTime);
  mDuration = engine::Random::Range(DurationMin, DurationMax);
  if (IsBeast(mNumber)) {
    RuleBeast();
    return;
  }
  switch (mNumber) {
    case GameMode::BossDungeon:
      // Stopping on the first tick makes this boss the spawner's only spawn of the run.
      Stop();
      SpawnBoss(monsterName1, point1);
      break;
    case GameMode::ExpDungeon: case GameMode::CoinDungeon: case GameMode::GemDungeon:
      if (actionTime > kDungeonTime) End();
      else RegularSpawn();
      break;
    case GameMode::TwinsRealm: RuleTwinsRealm(); break;
    case GameMode::BurstRealm: case GameMode::BirdsRealm:
      EndRealm(RealmIndex(mNumber), kLongRealmTime);
      break;
    case GameMode::FourEvilsRealm: RuleFourEvilsRealm(); break;
    default: BossOrSpawn(); break;
  }
}

GameObject* MonsterGenerator::SpawnMonster(const std::string& name, engine::Vector3 place) {
  if (!ObjectPool::Instance) return nullptr;
  GameObject* monster = ObjectPool::Instance->GetObject(name, ObjectPool::Instance->monsterPools, false);
  place.x += engine::Random::Range(-0.5f, 0.5f);
  // GetObject hands back an inactive copy, so place and scale are set before it is activated.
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
  // With steady intervals of 2 seconds and no speed-up each tick adds 4, so the 50th tick reaches
  // 200 and brings the boss. Spawning then stops, and the boss's death starts the collection in
  // Monster::DeathSteps.
  if (actionTime < kBossTime) {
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

// Up to the limit this spawns the realm's monsters; past it the run ends and the realm's level
// rises by one. The side task keeps the best level of the realms, so a rise from 4 to 5 leaves a
// best of 7 alone.
void MonsterGenerator::EndRealm(int realm, float limit) {
  const GameMode mode = RealmMode(realm);
  if (actionTime <= limit) {
    if (mode == GameMode::TwinsRealm) SpawnMonster(monsterName1, point1);
    else if (mode != GameMode::FourEvilsRealm) RegularSpawn();
    return;
  }
  End();
  MainData& data = Record();
  data.mjLevel[realm] += 1;
  int32_t& best = data.taskNumber[RowIndex(TaskRow::SideRealmLevel)];
  best = std::max(best, data.mjLevel[realm]);
}

void MonsterGenerator::RuleTwinsRealm() {
  // Begin resets isShowBoss, so the pair appears on the first tick only, and that same tick also
  // spawns a regular monster through EndRealm.
  if (!isShowBoss) {
    isShowBoss = true;
    SpawnBoss(monsterName1, point1);
    SpawnBoss(monsterName2, point2);
  }
  EndRealm(RealmIndex(GameMode::TwinsRealm), kTwinsRealmTime);
}

void MonsterGenerator::RuleFourEvilsRealm() {
  if (!isShowBoss) {
    isShowBoss = true;
    SpawnBoss(monsterName1, point1, 1, false);
    SpawnBoss(monsterName2, point2, 1, false);
    // Two more bosses stand one unit left of point1 and one unit right of point2; with vary off,
    // no random shift of up to 0.5 narrows the gaps.
    SpawnBoss("m97", {point1.x - 1, point1.y, point1.z}, 1, false);
    SpawnBoss("m175", {point2.x + 1, point2.y, point2.z}, 1, false);
  }
  if (actionTime > kFourEvilsRealmTime) {
    EndRealm(RealmIndex(GameMode::FourEvilsRealm), kFourEvilsRealmTime);
    return;
  }
  // Nothing comes out at exactly 30, nor from 60 until the realm ends past 180.
  if (actionTime < kFourEvilsFirstWave) SpawnMonster(monsterName2, point2);
  else if (actionTime > kFourEvilsFirstWave && actionTime < kFourEvilsSecondWave) SpawnMonster(monsterName1, point1);
}

void MonsterGenerator::RuleBeast() {
  static constexpr std::pair<const char*, float> kBeasts[4] = {
      {"monster3", 2.6f}, {"monster7", 1.3f}, {"monster15", 1.3f}, {"monster16", 2.6f}};
  int beast = BeastIndex(mNumber);
  if (!isShowBoss) {
    isShowBoss = true;
    monsterName1 = kBeasts[beast].first;
    mboss = SpawnBoss(monsterName1, point1, kBeasts[beast].second);
  }
  // The health tested here is the record's, lowered by Monster::TallyBeastDamage; a record already
  // at 0 ends the run on its first tick.
  if (Record().yishouHp[beast] > 0) return;
  if (mboss) mboss->SetActive(false);
  End();
}

}  // namespace game
