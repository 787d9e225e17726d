/*
 * Checks that the installed battle content, maps and object templates, satisfies what the game
 * looks up by name. Install has to run before anything is instantiated or looked up, and each of
 * those tests keeps its own engine alive throughout.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/app/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/resources/Resources.hpp"
#include "game/battle/Map.hpp"
#include "game/content/BattleTemplates.hpp"
#include "game/content/MapTemplates.hpp"

using game::BattleTemplates;
using game::MapTemplates;

namespace {

TEST(BattleContentTest, EveryMapLoadsWithTheGroupsTheGameReads) {
  engine::Engine engine;
  engine::Log::Clear();
  // On failure the last log line is printed, as Install itself returns only a bool.
  EXPECT_TRUE(MapTemplates::Install()) << (engine::Log::Lines().empty() ? "" : engine::Log::Lines().back());
  for (const auto& need : MapTemplates::Maps()) {
    SCOPED_TRACE(need.name);
    engine::GameObject* map = engine::Resources::Instantiate(need.name);
    ASSERT_NE(map, nullptr);
    auto* component = map->GetComponent<game::Map>();
    ASSERT_NE(component, nullptr);
    // Extra groups are fine; too few would fail here, as would a group with fewer than two points.
    ASSERT_GE(component->playerPointList.size(), need.groups);
    for (auto& group : component->playerPointList) ASSERT_GE(group->transform().childCount(), 2);
  }
}

TEST(BattleContentTest, ShortOrDamagedMapIsReported) {
  std::string error;
  // The JSON breaks off inside a list, so no plan comes back and the error text is filled.
  EXPECT_FALSE(MapTemplates::Parse("MainMap", "{\"ground\": [", error));
  EXPECT_FALSE(error.empty());
  // Empty lists are well-formed, so parsing succeeds with zero groups.
  auto plan = MapTemplates::Parse("MainMap", R"({"ground": [], "groups": []})", error);
  ASSERT_TRUE(plan);
  EXPECT_TRUE(plan->groups.empty());
}

TEST(BattleContentTest, MonsterNamesHaveTemplatesAndHandbookSlots) {
  engine::Engine engine;
  engine::Log::Clear();
  EXPECT_TRUE(BattleTemplates::Install());
  // The result lists the rejected names, so zero means both are known.
  EXPECT_EQ(BattleTemplates::CheckMonsterNames({"m219", "monster7"}).size(), 0u);
  EXPECT_EQ(BattleTemplates::CheckMonsterNames({"m220", "goblin", "m07"}).size(), 3u);
  EXPECT_TRUE(engine::Log::Contains("\"m220\""));
  for (const char* name : {"ObjectPool", "PlayerGenerator", "MonsterGenerator", "MonsterHpBar", "BossHpBar",
                           "BloodText"})
    EXPECT_TRUE(engine::Resources::Has(name)) << name;
}

}  // namespace
