// The run modes: the values of MainController::mapNumber (and of the spawner's mNumber). A mode
// lives for the run only and is never saved; every launch starts in the main dungeon.
#pragma once

namespace game {

struct GameMode {
  static constexpr int kMainDungeon = -1;

  // The dungeon runs; a run's mode is also its entry in MainData::fb.
  static constexpr int kBossDungeon = 0;
  static constexpr int kExpDungeon = 1;
  static constexpr int kCoinDungeon = 2;
  static constexpr int kGemDungeon = 3;
  static constexpr int kRefineDungeon = 4;

  // The secret realms; realm r (its entry in MainData::mjLevel and mjTime) is mode kFirstRealm + r.
  static constexpr int kTwinsRealm = 10;      // "双生子"
  static constexpr int kBurstRealm = 11;      // "大爆发"
  static constexpr int kBirdsRealm = 12;      // "飞鸟丛"
  static constexpr int kFourEvilsRealm = 13;  // "四罪恶"
  static constexpr int kFirstRealm = kTwinsRealm;

  // The strange beasts; beast b (its entry in MainData::yishouHp) is mode kFirstBeast + b.
  static constexpr int kFirstBeast = 100;
  static constexpr int kLastBeast = 103;

  static constexpr bool IsDungeon(int mode) { return mode >= kBossDungeon && mode <= kRefineDungeon; }
  static constexpr bool IsRealm(int mode) { return mode >= kFirstRealm && mode <= kFourEvilsRealm; }
  static constexpr bool IsBeast(int mode) { return mode >= kFirstBeast && mode <= kLastBeast; }
};

}  // namespace game
