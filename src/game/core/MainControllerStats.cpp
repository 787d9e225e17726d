// Derived statistics, the slow progressions (level, activity level, beast seals) and combat power.
#include <array>
#include <numeric>

#include "engine/core/Log.hpp"
#include "game/core/MainController.hpp"
#include "game/core/SafeMath.hpp"
#include "game/screens/hub/MainPanel.hpp"

namespace game {

namespace {

using Stat = int MainController::*;
using MC = MainController;

// Item stat slots 0..14 feed these equipment parts, in slot order.
constexpr std::array<Stat, 15> kEquipmentParts = {
    &MC::gongsu_zb, &MC::atk_zb,       &MC::fangyu_zb,    &MC::hp_zb,     &MC::wuxing_zb,
    &MC::baoji_zb,  &MC::kangxing_zb,  &MC::hpAdd_zb,     &MC::baoshang_zb, &MC::mingzhong_zb,
    &MC::shanbi_zb, &MC::liliang_zb,   &MC::tizhi_zb,     &MC::zhihui_zb, &MC::minjie_zb};

// Same slot order as kEquipmentParts, with zhihui before minjie, the reverse of the field
// declarations. This table serves only to clear the parts.
constexpr std::array<Stat, 15> kPotionParts = {
    &MC::gongsu_ys, &MC::atk_ys,      &MC::fangyu_ys, &MC::hp_ys,       &MC::wuxing_ys,
    &MC::baoji_ys,  &MC::kangxing_ys, &MC::hpAdd_ys,  &MC::baoshang_ys, &MC::mingzhong_ys,
    &MC::shanbi_ys, &MC::liliang_ys,  &MC::tizhi_ys,  &MC::zhihui_ys,   &MC::minjie_ys};

constexpr std::array<Stat, 15> kStatistics = {
    &MC::gongsu, &MC::atk,      &MC::fangyu, &MC::hp,       &MC::wuxing,
    &MC::baoji,  &MC::kangxing, &MC::hpAdd,  &MC::baoshang, &MC::mingzhong,
    &MC::shanbi, &MC::liliang,  &MC::tizhi,  &MC::zhihui,   &MC::minjie};

// Entry k counts the worn pieces of set kind k + 1 and shares its index with kSetBonuses, so both
// tables must keep the same order.
constexpr std::array<Stat, 10> kSetCounts = {&MC::tz1, &MC::tz2, &MC::tz3, &MC::tz4, &MC::tz5,
                                             &MC::tz6, &MC::tz7, &MC::tz8, &MC::tz9, &MC::tz10};

// Timed potion kinds: a percentage of one equipment part, or a fixed amount when the share is 0.
struct PotionEffect {
  // Index into mainData->ysTime; the potion works while that entry is above 0.
  int kind;
  Stat part;
  // Null marks a fixed-amount potion. ApplyPotions tests this pointer, not the share.
  Stat source;
  float share;
  int fixed;
};
// Rows for the same part must stay in rising strength. ApplyPotions assigns instead of adding, so
// the last active row wins: kinds 3 and 15 together give 40 % of gongsu_zb, not 60 %. Kinds 0, 6,
// 8, 12 and 14 have no row because UseYaoshui applies them at once.
constexpr std::array<PotionEffect, 20> kPotions = {{
    {1, &MC::baoji_ys, &MC::baoji_zb, 0.1f, 0},         {2, &MC::hpAdd_ys, &MC::hpAdd_zb, 0.2f, 0},
    {3, &MC::gongsu_ys, &MC::gongsu_zb, 0.2f, 0},       {4, &MC::kangxing_ys, &MC::kangxing_zb, 0.1f, 0},
    {5, &MC::fangyu_ys, &MC::fangyu_zb, 0.2f, 0},       {7, &MC::baoji_ys, &MC::baoji_zb, 0.2f, 0},
    {9, &MC::gongsu_ys, &MC::gongsu_zb, 0.3f, 0},       {10, &MC::kangxing_ys, &MC::kangxing_zb, 0.2f, 0},
    {11, &MC::wuxing_ys, &MC::wuxing_zb, 0.5f, 0},      {13, &MC::baoshang_ys, &MC::baoshang_zb, 0.2f, 0},
    {15, &MC::gongsu_ys, &MC::gongsu_zb, 0.4f, 0},      {16, &MC::kangxing_ys, &MC::kangxing_zb, 0.3f, 0},
    {17, &MC::wuxing_ys, &MC::wuxing_zb, 1.0f, 0},      {18, &MC::shanbi_ys, &MC::shanbi_zb, 0.2f, 0},
    {19, &MC::mingzhong_ys, &MC::mingzhong_zb, 0.2f, 0}, {20, &MC::atk_ys, &MC::atk_zb, 0.2f, 0},
    {21, &MC::liliang_ys, nullptr, 0, 150},             {22, &MC::tizhi_ys, nullptr, 0, 150},
    {23, &MC::zhihui_ys, nullptr, 0, 150},              {24, &MC::minjie_ys, nullptr, 0, 150},
}};

// Statistics raised by 2-3 and by 4-5 worn pieces of set kinds 1..10.
struct SetBonus {
  Stat pair;
  Stat four;
};
constexpr std::array<SetBonus, 10> kSetBonuses = {{{&MC::fangyu, &MC::atk},
                                                   {&MC::hp, &MC::gongsu},
                                                   {&MC::mingzhong, &MC::hp},
                                                   {&MC::atk, &MC::wuxing},
                                                   {&MC::atk, &MC::baoji},
                                                   {&MC::baoji, &MC::mingzhong},
                                                   {&MC::baoshang, &MC::atk},
                                                   {&MC::shanbi, &MC::hpAdd},
                                                   {&MC::wuxing, &MC::mingzhong},
                                                   {&MC::kangxing, &MC::gongsu}}};

// Talents 5..13 that raise a statistic by their level in percent (12 is special and handled apart).
struct TalentGain {
  // Index into mainData->skill, whose entry is the talent's level.
  int talent;
  Stat stat;
};
constexpr std::array<TalentGain, 8> kTalentGains = {{{5, &MC::atk},
                                                     {6, &MC::hp},
                                                     {7, &MC::fangyu},
                                                     {8, &MC::shanbi},
                                                     {9, &MC::mingzhong},
                                                     {10, &MC::baoji},
                                                     {11, &MC::baoshang},
                                                     {13, &MC::wuxing}}};
constexpr std::array<TalentGain, 4> kAttributeTalents = {
    {{20, &MC::liliang}, {21, &MC::tizhi}, {22, &MC::zhihui}, {23, &MC::minjie}}};

constexpr std::array<Stat, 5> kHandbookStats = {&MC::atk, &MC::fangyu, &MC::hp, &MC::wuxing, &MC::kangxing};

// The amount is 64 bits wide, so callers can pass a doubled or summed value that would not fit an
// int.
void Add(int& stat, int64_t amount) { stat = SatAdd(stat, amount); }

// x gains percent % of itself: the integer product divided by 100 in double precision, truncated.
void GainDouble(int& x, int percent) {
  // 255 raised by 10 % gives 2550 / 100 = 25.5, so 25 is added and x becomes 280. The product is
  // formed in 64 bits because it can exceed an int.
  Add(x, ToInt32Saturated(static_cast<double>(int64_t{x} * percent) / 100.0));
}

// The same with the division in single precision.
void GainFloat(int& x, int percent) {
  // Not interchangeable with GainDouble for large values, since a float holds only 24 significant
  // bits. For x = 99,999,999 and 1 % the product rounds to 100,000,000 and the gain is 1,000,000,
  // where GainDouble adds 999,999.
  float share = static_cast<float>(int64_t{x} * percent) / 100.0f;
  Add(x, ToInt32Saturated(static_cast<double>(share)));
}

// A list shorter than expected reads as 0, so missing entries simply give no bonus.
int At(const std::vector<int32_t>& v, size_t i) { return i < v.size() ? v[i] : 0; }

}  // namespace

// Rebuilds the statistics from the save record, and the order of steps is part of the result. The
// level rises first so the new level counts, the reset precedes all adding, and potions need the
// summed equipment parts. Percent steps act on whatever earlier steps have produced, and power is
// computed last from the finished values. Each call can also advance the progressions, so calling
// it is not free of side effects.
void MainController::UpdateRealData() {
  if (!mainData) return;
  LevelUp();
  RaiseProgressions();
  ResetStatistics();
  WornWeapons worn = SumEquipment();
  ApplyPotions();
  ApplyBaseValues();
  ApplySetBonuses();
  ApplyTalents(worn.mainWeapon, worn.offHand);
  ApplyPet();
  ApplyHandbookBeastsAndBlessing();
  ComputePower();
}

// At most one level per call, with the rest of the experience kept. Level 10 with 4500 exp needs
// 2000 and becomes level 11 with 2500; the next call needs 2200 and leaves level 12 with 300.
void MainController::LevelUp() {
  MainData& d = *mainData;
  int64_t needed = int64_t{200} * d.level;
  if (d.exp < needed) return;
  d.level = SatAdd(d.level, 1);
  d.exp = ToInt32Saturated(int64_t{d.exp} - needed);
  d.shuxing = SatAdd(d.shuxing, 5);
  if (d.level == 50) OpenRatingPrompt();
  // Reached only in the call that raised the level, and levels rise by one, so each listed level
  // is met exactly and sets the flag at that moment. Level 50 triggers both the rating prompt and
  // this flag.
  static constexpr std::array<int, 9> kTimeGiftLevels = {15, 20, 25, 30, 35, 40, 45, 50, 60};
  for (int l : kTimeGiftLevels)
    if (d.level == l) d.showTimeBtn = true;
}

void MainController::RaiseProgressions() {
  MainData& d = *mainData;
  // One level per call, the surplus carried over: 1200 points become 700 now and 200 at the next
  // call.
  if (d.vipExp >= 500) {
    d.vipLevel = SatAdd(d.vipLevel, 1);
    d.vipExp -= 500;
  }
  // The seal threshold passes the 32-bit range at high levels; it is compared in 64 bits.
  for (size_t b = 0; b < 4 && b < d.yishouLevel.size() && b < d.yishouAdd.size(); ++b) {
    // yishouAdd is not reduced, so the thresholds are running totals: level 2 rises to 3 once the
    // total reaches 3,000,000. Each call raises a seal by one level at most.
    int64_t threshold = (int64_t{d.yishouLevel[b]} + 1) * 1'000'000;
    if (d.yishouAdd[b] >= threshold) d.yishouLevel[b] = SatAdd(d.yishouLevel[b], 1);
  }
}

// The later steps mostly add to these fields, so without the reset each refresh would stack the
// bonuses on those of the last one.
void MainController::ResetStatistics() {
  for (Stat s : kStatistics) this->*s = 0;
  for (Stat s : kEquipmentParts) this->*s = 0;
  for (Stat s : kPotionParts) this->*s = 0;
  for (Stat s : kSetCounts) this->*s = 0;
  chuantou = 3;
}

MainController::WornWeapons MainController::SumEquipment() {
  WornWeapons worn;
  const MainData& d = *mainData;
  for (const ZhuangbeiData& item : d.zhuangbeiList) {
    // An item without an id is in no slot; an empty slot holds no item.
    if (item.id.empty()) continue;
    // Worn means that one of the first six slots holds the item's id. The bonuses are added once
    // per matching slot.
    for (size_t slot = 0; slot < 6 && slot < d.zhuangbeiAdd.size(); ++slot) {
      if (d.zhuangbeiAdd[slot] != item.id) continue;
      if (item.type >= 1 && item.type <= 4) worn.mainWeapon = item.type;
      if (item.type == 0 || item.type == 5 || item.type == 6) worn.offHand = item.type;
      // Position i in shuxing feeds position i in kEquipmentParts, so reordering that table would
      // change what saved items do.
      for (size_t i = 0; i < kEquipmentParts.size(); ++i) Add(this->*kEquipmentParts[i], At(item.shuxing, i));
      // The first four fumo entries go to attack, fangyu, hp and kangxing, on top of the item's
      // own values for the same parts.
      Add(atk_zb, At(item.fumo, 0));
      Add(fangyu_zb, At(item.fumo, 1));
      Add(hp_zb, At(item.fumo, 2));
      Add(kangxing_zb, At(item.fumo, 3));
      // tzType 1 to 10 maps to index 0 to 9; another value means the piece counts towards no set.
      if (item.tzType >= 1 && item.tzType <= 10) Add(this->*kSetCounts[item.tzType - 1], 1);
    }
  }
  return worn;
}

void MainController::ApplyPotions() {
  const std::vector<float>& ysTime = mainData->ysTime;
  for (const PotionEffect& p : kPotions) {
    // The bounds test must come first, since ysTime may be shorter than the highest kind. The
    // negated comparison also skips a timer that is not a number.
    if (static_cast<size_t>(p.kind) >= ysTime.size() || !(ysTime[p.kind] > 0)) continue;
    if (!p.source) {
      this->*p.part = p.fixed;
    } else if (p.share == 1.0f) {
      // Going through float would round parts above 16,777,216, so the 100 % potion copies the
      // integer.
      this->*p.part = this->*p.source;  // the whole part, exactly
    } else {
      // The fraction is cut off: a tenth of 57 is 5.7 and adds 5.
      float amount = static_cast<float>(this->*p.source) * p.share;
      this->*p.part = ToInt32Saturated(static_cast<double>(amount));
    }
  }
}

// The timers belong to the game, not to the strip that shows them: they run from the hub's first
// open on, and a timer that runs out refreshes once, so its bonus leaves the statistics.
void MainController::RunPotionTimers(float seconds) {
  // mainPanel is empty until the hub first opens, which is what holds the timers still before
  // then.
  MainPanel* hub = mainPanel.get();
  if (!hub || !mainData) return;
  bool ended = false;
  for (float& left : mainData->ysTime) {
    // Timers already at 0 are skipped, so only the step that crosses 0 sets ended. With 0.5 left
    // and a step of 0.75, the timer falls to -0.25, is set to 0 and asks for the refresh.
    if (!(left > 0)) continue;
    left -= seconds;
    if (left > 0) continue;
    left = 0;
    ended = true;
  }
  // Refreshing after the loop covers several timers ending together with one call, and keeps the
  // refresh from running while ysTime is being walked.
  if (ended) hub->UpdateUIData();
}

void MainController::ApplyBaseValues() {
  const MainData& d = *mainData;
  // Each attribute is the saved points plus the equipment and potion parts, summed in 64 bits and
  // clamped only when stored.
  int64_t str = int64_t{d.ll} + liliang_zb + liliang_ys;
  int64_t con = int64_t{d.tz} + tizhi_zb + tizhi_ys;
  int64_t agi = int64_t{d.mj} + minjie_zb + minjie_ys;
  int64_t intel = int64_t{d.zh} + zhihui_zb + zhihui_ys;
  int64_t lv = d.level;
  liliang = ToInt32Saturated(str);
  tizhi = ToInt32Saturated(con);
  minjie = ToInt32Saturated(agi);
  zhihui = ToInt32Saturated(intel);
  // Truncating divisions of the clamped attributes, as the 32-bit fields hold them.
  int64_t S = liliang, C = tizhi, A = minjie, I = zhihui;
  gongsu = ToInt32Saturated(int64_t{gongsu_zb} + gongsu_ys + 10);
  // Each quotient is truncated on its own, so the terms must not be merged. With A 17, S 7, I 5,
  // level 10 and no equipment or potions: 2 + 1 + 1 + 2 + 10 = 16.
  atk = ToInt32Saturated(A / 6 + S / 4 + I / 3 + lv / 4 + atk_zb + atk_ys + 10);
  fangyu = ToInt32Saturated(C / 5 + lv / 2 + fangyu_zb + fangyu_ys + 20);
  hp = ToInt32Saturated(S / 10 + A / 10 + I / 10 + 2 * (C + lv) + hp_zb + hp_ys + 400);
  wuxing = ToInt32Saturated(I + wuxing_zb + wuxing_ys + 10);
  baoji = ToInt32Saturated(S / 10 + baoji_zb + baoji_ys + 10);
  kangxing = ToInt32Saturated(A / 10 + lv / 5 + kangxing_zb + kangxing_ys + 10);
  hpAdd = ToInt32Saturated(lv / 5 + C / 10 + S / 10 + hpAdd_zb + hpAdd_ys + 5);
  baoshang = ToInt32Saturated(S / 10 + A / 10 + I / 2 + baoshang_zb + baoshang_ys + 5);
  mingzhong = ToInt32Saturated(lv / 5 + C / 10 + mingzhong_zb + mingzhong_ys + 5);
  shanbi = ToInt32Saturated(A / 10 + lv / 5 + shanbi_zb + shanbi_ys + 5);
}

// Two or three pieces add 110 % of the first statistic, four or five 120 % of the second.
void MainController::ApplySetBonuses() {
  // Rows apply in order to the running values, so sets that share a statistic compound. Two pieces
  // each of kinds 4 and 5 take atk from 100 to 210, then to 441.
  for (size_t k = 0; k < kSetBonuses.size(); ++k) {
    int n = this->*kSetCounts[k];
    if (n == 2 || n == 3) {
      int& x = this->*kSetBonuses[k].pair;
      Add(x, ToInt32Saturated(static_cast<double>(static_cast<float>(x) * 1.1f)));
    } else if (n == 4 || n == 5) {
      // Four or five pieces replace the pair bonus instead of adding to it; 100 becomes 220.
      int& y = this->*kSetBonuses[k].four;
      Add(y, ToInt32Saturated(static_cast<double>(static_cast<float>(y) * 1.2f)));
    }
  }
}

void MainController::ApplyTalents(int mainWeapon, int offHand) {
  const std::vector<int32_t>& skill = mainData->skill;
  // Talents 0..3 belong to the main weapon type 1..4; each pairs with one off-hand type.
  static constexpr std::array<int, 4> kPairedOffHand = {0, 6, 5, 5};
  if (mainWeapon >= 1 && mainWeapon <= 4) {
    // This gain comes before the general attack talent in kTalentGains, so the two multiply: atk
    // 200 with both at level 10 goes to 220, then 242.
    GainDouble(atk, At(skill, mainWeapon - 1));
    // Main types 1 to 4 resonate with off-hand types 0, 6, 5 and 5. Since 0 is a real off-hand
    // type, an empty hand has to be -1.
    zbActivate = offHand == kPairedOffHand[mainWeapon - 1];
  }
  // Ten levels give one more hit; level 25 gives 2.5, cut to 2, for 5 hits in total.
  chuantou = SatAdd(chuantou, ToInt32Saturated(static_cast<double>(static_cast<float>(At(skill, 4)) * 0.1f)));
  for (const TalentGain& t : kTalentGains) GainDouble(this->*t.stat, At(skill, t.talent));
  // Must follow the table loop, because it takes its percentage from shanbi after talent 8 has
  // raised it. With shanbi 150 and level 20, kangxing gains 30.
  Add(kangxing, ToInt32Saturated(static_cast<double>(int64_t{shanbi} * At(skill, 12)) / 100.0));
  // The base values were derived earlier, so a raised attribute counts towards combat power but
  // does not lift atk, hp or the others again.
  for (const TalentGain& t : kAttributeTalents) GainFloat(this->*t.stat, At(skill, t.talent));
}

void MainController::ApplyPet() {
  const int P = mainData->petLevel;
  struct PetAttribute {
    Stat stat;
    const char* label;
  };
  // Indexed by petType - 5, so the rows must stay in the order of pet types 5 to 8.
  static constexpr std::array<PetAttribute, 4> kAttributes = {{{&MC::zhihui, "宠物加了智慧:"},
                                                               {&MC::liliang, "宠物加了ll:"},
                                                               {&MC::tizhi, "宠物加了tz:"},
                                                               {&MC::minjie, "宠物加了mj:"}}};
  switch (mainData->petType) {
    // Widened before doubling, so a very high pet level cannot overflow the product.
    case 1: Add(fangyu, 2 * int64_t{P}); break;
    case 2: Add(mingzhong, P); break;
    case 3: Add(atk, 2 * int64_t{P}); break;
    case 4: Add(shanbi, P); break;
    case 5: case 6: case 7: case 8: {
      const PetAttribute& a = kAttributes[mainData->petType - 5];
      int& value = this->*a.stat;
      engine::Log::Info("{}{}", a.label, value);
      // Half the pet level, rounded down: level 7 adds 3. The log lines around it show the value
      // before and after.
      Add(value, P / 2);
      engine::Log::Info("{}{}", a.label, value);
      break;
    }
    default: break;
  }
}

void MainController::ApplyHandbookBeastsAndBlessing() {
  const MainData& d = *mainData;
  // Entries cycle through the five statistics, so entry 7 raises hp (7 % 5 = 2). Entries from 220
  // on are ignored.
  for (size_t k = 0; k < 220 && k < d.tjLevel.size(); ++k) Add(this->*kHandbookStats[k % 5], d.tjLevel[k]);
  // Seal levels act as percentages and come after the handbook, so they raise its additions too:
  // atk 200 with seal level 5 becomes 210.
  GainFloat(fangyu, At(d.yishouLevel, 0));
  GainFloat(atk, At(d.yishouLevel, 1));
  GainFloat(hp, At(d.yishouLevel, 2));
  GainFloat(kangxing, At(d.yishouLevel, 3));
  static constexpr std::array<Stat, 8> kBlessed = {&MC::liliang, &MC::tizhi, &MC::minjie, &MC::zhihui,
                                                   &MC::atk,     &MC::fangyu, &MC::hp,     &MC::kangxing};
  // Added last as flat amounts, so no percentage enlarges them. Here minjie comes before zhihui,
  // unlike in the item slots.
  for (size_t i = 0; i < kBlessed.size(); ++i) Add(this->*kBlessed[i], At(d.zhufu, i));
}

void MainController::ComputePower() {
  const MainData& d = *mainData;
  // The 64-bit starting value makes the whole sum 64-bit; a plain 0 would add up in int.
  int64_t talents = std::accumulate(d.skill.begin(), d.skill.end(), int64_t{0});
  // A talent level counts twice: 100 points here, plus whatever it already added to the
  // statistics. The 64-bit casts keep each weighted group from overflowing before the final clamp.
  int64_t power = (int64_t{baoji} + mingzhong) * 10 + (int64_t{atk} + kangxing + baoshang + shanbi) * 15 +
                  (int64_t{hpAdd} + gongsu) * 25 + (int64_t{d.level} + d.petLevel) * 130 + talents * 100 +
                  (int64_t{fangyu} + hp + liliang + tizhi + minjie + zhihui + wuxing) * 5;
  newPower = ToInt32Saturated(power);
}

}  // namespace game
