/*
 * Walks the item families and their look counts from the roll tables and asks the resource
 * registry for the matching names, so a count raised there without a template fails here. Names
 * outside the tables, such as currency, hero parts and click effects, are checked by their own
 * lists.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/resources/Resources.hpp"
#include "game/content/HeroTemplates.hpp"
#include "game/core/MainControllerRolls.hpp"

namespace {

// Every key the item generation can roll has a drop, a worn look and, for weapons, a projectile.
TEST(ItemKeysTest, EveryRollableKeyResolves) {
  engine::Engine engine;
  game::HeroTemplates::Install();
  using engine::Resources;
  for (int family = 1; family <= 10; ++family) {
    // Looks count from 1 while the table is indexed from 0, hence family - 1.
    for (int look = 1; look <= game::rolls::kLooks[family - 1]; ++look) {
      const std::string key = std::to_string(family) + "_" + std::to_string(look);
      EXPECT_TRUE(Resources::Has("Good_" + key)) << key;
      // Family 9 is worn as a pair and has no plain look; family 7 has the plain look and a left
      // piece besides.
      if (family == 9) {
        EXPECT_TRUE(Resources::Has("Weapon_" + key + "_left")) << key;
        EXPECT_TRUE(Resources::Has("Weapon_" + key + "_right")) << key;
      } else {
        EXPECT_TRUE(Resources::Has("Weapon_" + key)) << key;
      }
      if (family == 7) {
        EXPECT_TRUE(Resources::Has("Weapon_" + key + "_left")) << key;
      }
      if (family <= 4) {
        EXPECT_TRUE(Resources::Has("Effect_" + key)) << key;
      }
    }
  }
  for (int k = 0; k <= 9; ++k) EXPECT_TRUE(Resources::Has("Good_100_" + std::to_string(k))) << k;
  for (int n = 1; n <= 25; ++n) EXPECT_TRUE(Resources::Has("Good_101_" + std::to_string(n))) << n;
  for (const char* name : {"player", "PlayerHpBar", "Effect_0_1", "Click1", "Click5"})
    EXPECT_TRUE(Resources::Has(name)) << name;
  // The counter-check: Has must also be able to say no.
  EXPECT_FALSE(Resources::Has("Click6"));
  engine::GameObject* shot = Resources::Instantiate("Effect_2_3", nullptr);
  ASSERT_NE(shot, nullptr);
  // Having a name is not enough; the projectile must also come out of its template with this tag.
  EXPECT_EQ(shot->tag, "Finish");
}

}  // namespace
