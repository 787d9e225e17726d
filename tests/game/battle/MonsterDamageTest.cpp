/*
 * Checks the damage of a single hit and the miss rule as plain calculations, with no engine or
 * scene. Random draws are part of the input, so each row has exactly one right answer. Base
 * describes an ordinary hit, With changes a copy of it for one row, and the table passes the
 * result to RollDamage and compares damage, crit flag and element.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/battle/Monster.hpp"
#include "game/core/GameConstants.hpp"

using game::GameConstants;
using game::Monster;
using Element = Monster::Element;

namespace {

struct Row {
  const char* what;
  Monster::HitInput in;
  int damage;
  bool baoji;
  Element element;
};

// The neutral hit deals 45, which fits 50 - 10 + 5: attack less level plus baseDraw. An
// elementDraw of 1 keeps elements out, so rows that want one set it to 0, and a critDraw of 99
// keeps crits out. Changing any number here shifts the expected damage of most rows.
Monster::HitInput Base() {
  Monster::HitInput in;
  in.atk = 50;
  in.gameLevel = 10;
  in.level = 10;
  in.fullHp = 400;
  in.color = GameConstants::color_white;
  in.baseDraw = 5;
  in.elementDraw = 1;
  in.critDraw = 99;
  in.projectile = "Effect_0_1";
  return in;
}

template <class F>
Monster::HitInput With(F change) {
  // Each row starts from a new Base, so a change made for one row can't reach another.
  Monster::HitInput in = Base();
  change(in);
  return in;
}

TEST(MonsterDamageTest, DamageIntakeTable) {
  // With fullHp 400, green gives 45 + 400 / 40 = 55 and orange 45 + 400 / 20 = 65. A crit adds
  // baoshang, 45 + 7 = 52, and needs a chance strictly above the draw. A tap deals 500 whatever
  // the attack, or 350 with the weak weapon. The wrong weapon against a beast leaves a
  // whole-number tenth: 45 becomes 4 and 9 becomes 0, with no minimum of 1.
  const Row rows[] = {
      {"attack over the floor", Base(), 45, false, Element::None},
      {"attack below the floor draws 5..17", With([](auto& i) { i.atk = 3; i.baseDraw = 17; }), 17, false,
       Element::None},
      {"ice slows, adds nothing", With([](auto& i) { i.elementDraw = 0; i.color = GameConstants::color_ice; }), 45,
       false, Element::Ice},
      {"yellow stops", With([](auto& i) { i.elementDraw = 0; i.color = GameConstants::color_yellow; }), 45, false,
       Element::Yellow},
      {"green adds fullHp / 40", With([](auto& i) { i.elementDraw = 0; i.color = GameConstants::color_green; }), 55,
       false, Element::Green},
      {"orange adds fullHp / 20", With([](auto& i) { i.elementDraw = 0; i.color = GameConstants::color_orange; }), 65,
       false, Element::Orange},
      {"poison matches no element", With([](auto& i) { i.elementDraw = 0; i.color = GameConstants::color_poison; }),
       45, false, Element::None},
      {"no element below speed 0.2",
       With([](auto& i) { i.elementDraw = 0; i.speed = 0.19f; i.color = GameConstants::color_orange; }), 45, false,
       Element::None},
      {"crit when chance beats the draw", With([](auto& i) { i.baoji = 50; i.baoshang = 7; i.critDraw = 49; }), 52,
       true, Element::None},
      {"no crit on an equal draw", With([](auto& i) { i.baoji = 50; i.baoshang = 7; i.critDraw = 50; }), 45, false,
       Element::None},
      {"tap projectile fixed, crit kept", With([](auto& i) { i.projectile = "Click3"; i.baoji = 99; i.critDraw = 1; }),
       500, true, Element::None},
      {"tap on a floor its weapon is weak on",
       With([](auto& i) { i.projectile = "Click3"; i.levelType = 4; i.weapon = 3; }), 350, false, Element::None},
      {"weapon matchup only in the main dungeon", With([](auto& i) { i.levelType = 4; i.weapon = 3; i.mapNumber = game::GameMode::ExpDungeon; }),
       45, false, Element::None},
      {"beast with its weapon", With([](auto& i) { i.mapNumber = game::BeastMode(1); i.weapon = 3; }), 45, false, Element::None},
      {"beast with another weapon: a tenth", With([](auto& i) { i.mapNumber = game::BeastMode(1); i.weapon = 1; }), 4, false,
       Element::None},
      {"beast: 9 becomes 0", With([](auto& i) { i.mapNumber = game::BeastMode(1); i.weapon = 1; i.atk = 14; }), 0, false,
       Element::None},
      {"huge beast health does not overflow",
       With([](auto& i) { i.mapNumber = game::BeastMode(0); i.weapon = 2; i.fullHp = 1e11f; i.elementDraw = 0;
                          // 1e11 / 20 is 5e9, more than an int holds, so the damage has to stop at
                          // INT_MAX instead of wrapping.
                          i.color = GameConstants::color_orange; }),
       INT_MAX, false, Element::Orange},
      {"huge beast health, wrong weapon",
       With([](auto& i) { i.mapNumber = game::BeastMode(0); i.weapon = 1; i.fullHp = 4e10f; i.elementDraw = 0;
                          // 4e10 / 40 + 45 = 1000000045, and a tenth of that is 100000004. A float
                          // near 1e9 moves in steps of 64 and would lose the 45, so this row also
                          // requires a sum of higher precision.
                          i.color = GameConstants::color_green; }),
       100000004, false, Element::Green},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Monster::HitResult hit = Monster::RollDamage(r.in);
    EXPECT_EQ(hit.damage, r.damage);
    EXPECT_EQ(hit.baoji, r.baoji);
    EXPECT_EQ(hit.element, r.element);
  }
}

TEST(MonsterDamageTest, MissOnlyBelowAQuarterOfTheLevel) {
  // A miss needs both a first number below a quarter of the second, in whole-number division, and
  // a draw of at least 80. Here 9 is below 10, so 80 misses and 79 hits.
  EXPECT_TRUE(Monster::Misses(9, 40, 80));
  EXPECT_FALSE(Monster::Misses(9, 40, 79));
  EXPECT_FALSE(Monster::Misses(10, 40, 99));  // 40 / 4 = 10: never misses
  EXPECT_FALSE(Monster::Misses(0, 3, 99));    // 3 / 4 = 0
}

}  // namespace
