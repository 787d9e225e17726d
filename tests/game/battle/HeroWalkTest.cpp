/*
 * Checks that placing the hero ends a walk in progress, and that the hero walks toward a monster
 * beyond its sight. The fixture's hero is replaced by one built from the template with a physics
 * body, and the tests then start the walk and run time forward.
 */
#include "support/BattleFixture.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/battle/Monster.hpp"
#include "game/content/HeroTemplates.hpp"

using engine::GameObject;

namespace battle_test {
namespace {

// The hero with its body on a field without ground (no gravity) and a boss, which does not walk,
// standing where the test puts it.
class HeroWalkTest : public BattleFixture {
 protected:
  HeroWalkTest() {
    engine::Destroy(hero);
    hero = game::HeroTemplates::MakePlayer("player", &pool->transform());
    player = hero->GetComponent<game::Player>();
    player->SetEnabled(false);  // the test drives the walk itself
    player->rigidbody2D = hero->GetComponent<engine::Rigidbody2D>();
    player->rigidbody2D->gravityScale = 0;
    // The shared hero generator must point at the new hero, as the old one is destroyed and
    // Begin() places the hero through it.
    heroes->player = hero;
    heroes->playerController = player;
    PlaceSpawnPoints();
    spawner->Begin(0.4f, 1, game::GameMode::MainDungeon);
    spawner->StopUpdate();
  }
  void Boss(float x) { spawner->SpawnBoss("m1", {x, 0, 0}, 1, false); }
  float X() const { return hero->transform().localPosition.x; }

  game::Player* player = nullptr;
};

TEST_F(HeroWalkTest, PlacingTheHeroStopsAWalkStartedBefore) {
  Boss(12);
  player->StartMove();
  Run(1);
  // Proves that a walk was under way; without it the last check could pass with nothing to stop.
  ASSERT_GT(X(), 0.5f) << "the hero walks toward the boss";
  engine::GameObject* group = engine::GameObject::New("next floor");
  group->transform().localPosition = {-30, 0, 0};
  heroes->mapPoints = group;
  heroes->Begin();
  Run(2);
  EXPECT_NEAR(X(), -30, 0.01f) << "the old floor's walk no longer moves the hero";
}

TEST_F(HeroWalkTest, WithNoMonsterInSightTheHeroWalksToTheNearestOnTheField) {
  for (float bossX : {25.f, -26.f}) {
    SCOPED_TRACE(bossX);
    player->PlaceAt({0, 0, 0});
    Boss(bossX);
    ASSERT_EQ(player->ChangeScale(), nullptr) << "beyond the sight range";
    player->StartMove();
    Run(8);
    EXPECT_NE(player->ChangeScale(), nullptr) << "walked into range";
    EXPECT_EQ(player->Facing(), bossX > 0 ? -1.f : 1.f);
    // The boss at 25 must go before the next round: from 0 it would be nearer than the one at -26
    // and draw the hero the wrong way.
    pool->ClearAll("monsterPools");
    Run(0.1f);
  }
}

}  // namespace
}  // namespace battle_test
