// The run modes: the values of MainController::mapNumber (and of the spawner's mNumber). A mode
// lives for the run only and is never saved; every launch starts in the main dungeon.
#pragma once

namespace game {

enum class GameMode : int {
  MainDungeon = -1,

  // The dungeon runs; a run's mode is also its entry in MainData::fb.
  BossDungeon = 0,
  ExpDungeon = 1,
  CoinDungeon = 2,
  GemDungeon = 3,
  RefineDungeon = 4,

  // The secret realms; realm r (its entry in MainData::mjLevel and mjTime) is mode TwinsRealm + r.
  TwinsRealm = 10,      // "双生子"
  BurstRealm = 11,      // "大爆发"
  BirdsRealm = 12,      // "飞鸟丛"
  FourEvilsRealm = 13,  // "四罪恶"

  // The strange beasts; beast b (its entry in MainData::yishouHp) is mode FirstBeast + b.
  FirstBeast = 100,
  LastBeast = 103,
};

constexpr int ModeNumber(GameMode mode) { return static_cast<int>(mode); }

constexpr bool IsDungeon(GameMode mode) { return mode >= GameMode::BossDungeon && mode <= GameMode::RefineDungeon; }
constexpr bool IsRealm(GameMode mode) { return mode >= GameMode::TwinsRealm && mode <= GameMode::FourEvilsRealm; }
constexpr bool IsBeast(GameMode mode) { return mode >= GameMode::FirstBeast && mode <= GameMode::LastBeast; }

// The run's entry in the record's per-run arrays, and back.
constexpr int DungeonIndex(GameMode dungeon) { return ModeNumber(dungeon) - ModeNumber(GameMode::BossDungeon); }
constexpr int RealmIndex(GameMode realm) { return ModeNumber(realm) - ModeNumber(GameMode::TwinsRealm); }
constexpr int BeastIndex(GameMode beast) { return ModeNumber(beast) - ModeNumber(GameMode::FirstBeast); }
constexpr GameMode DungeonMode(int d) { return GameMode{ModeNumber(GameMode::BossDungeon) + d}; }
constexpr GameMode RealmMode(int r) { return GameMode{ModeNumber(GameMode::TwinsRealm) + r}; }
constexpr GameMode BeastMode(int b) { return GameMode{ModeNumber(GameMode::FirstBeast) + b}; }

}  // namespace game
