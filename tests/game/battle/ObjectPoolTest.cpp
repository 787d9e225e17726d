/*
 * Checks how the object pool hands out, takes back, clears and searches its objects. GetObject
 * returns the first inactive object of the wanted name in the given list, or adds a new one, so
 * the active flag alone tells busy from free. SetObject frees an object by deactivating it and
 * leaves the rest of its state alone, so callers must set positions anew.
 */
#include "support/BattleFixture.hpp"

using engine::GameObject;

namespace battle_test {
namespace {

class ObjectPoolTest : public BattleFixture {
 protected:
  // Activating the monster also marks it as taken; otherwise a second request for the same name
  // would return this very object. The height of 5 should have no effect on the nearest search,
  // which compares x only.
  GameObject* Monster(const char* name, float x) {
    GameObject* m = pool->GetObject(name, pool->monsterPools, false);
    m->transform().localPosition = {x, 5, 0};
    m->SetActive(true);
    return m;
  }
};

TEST_F(ObjectPoolTest, ReusesOnlyFreeCopiesAndLeavesThemAsTheyWere) {
  GameObject* a = pool->GetObject("BloodText", pool->textPools, true);
  // While a is active it can't be handed out, which forces the second request to make b.
  a->SetActive(true);
  GameObject* b = pool->GetObject("BloodText", pool->textPools, true);
  EXPECT_NE(a, b);
  EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(&b->transform().parent()->gameObject(), pool->uiContainer.get());
  a->transform().localPosition = {3, 4, 0};
  pool->SetObject(a, pool->textPools);
  EXPECT_EQ(pool->GetObject("BloodText", pool->textPools, true), a);  // the first free one in list order
  EXPECT_FLOAT_EQ(a->transform().localPosition.x, 3);
  // Still two entries, so the third request reused a and created nothing.
  EXPECT_EQ(pool->textPools.size(), 2u);
}

TEST_F(ObjectPoolTest, RenamedObjectIsFoundOnlyUnderItsNewName) {
  GameObject* boss = pool->GetObject("m3", pool->monsterPools, false);
  // Lookup goes by the object's current name, so a renamed boss no longer serves requests for m3
  // even while it is inactive.
  boss->name = "m3_Boss";
  GameObject* next = pool->GetObject("m3", pool->monsterPools, false);
  EXPECT_NE(next, boss);
  EXPECT_EQ(next->name, "m3");
}

TEST_F(ObjectPoolTest, ClearAllEmptiesOnlyTheBattleLists) {
  GameObject* monster = Monster("m1", 0);
  pool->SetObject(monster, pool->monsterPools);
  GameObject* text = pool->GetObject("BloodText", pool->textPools, true);
  // None of these names empties a list, not even textPools; the monster and the text both survive.
  for (const char* list : {"pools", "textPools", "goodPools", "other"}) pool->ClearAll(list);
  EXPECT_EQ(pool->monsterPools.size(), 1u);
  EXPECT_EQ(pool->textPools.size(), 1u);
  GameObject* active = Monster("m1", 1);
  EXPECT_EQ(active, monster);
  pool->ClearAll("monsterPools");
  EXPECT_TRUE(pool->monsterPools.empty());
  // Unlike Clear, ClearAll also drops active copies, and deactivates them.
  EXPECT_FALSE(active->activeSelf());
  GameObject* fresh = pool->GetObject("m1", pool->monsterPools, false);
  EXPECT_NE(fresh, monster);
  EXPECT_EQ(pool->GetObject("BloodText", pool->textPools, true), text);
}

TEST_F(ObjectPoolTest, ClearByNameKeepsActiveCopies) {
  GameObject* busy = Monster("m2", 0);
  // The first m2 is active, so this adds a second, free one. Clear removes just that copy: the
  // busy m2 and the m4 remain.
  pool->GetObject("m2", pool->monsterPools, false);
  pool->GetObject("m4", pool->monsterPools, false);
  pool->Clear("m2", pool->monsterPools);
  ASSERT_EQ(pool->monsterPools.size(), 2u);
  EXPECT_EQ(pool->monsterPools[0].get(), busy);
  pool->SetObjects("m2", pool->monsterPools);
  EXPECT_FALSE(busy->activeSelf());
}

TEST_F(ObjectPoolTest, NearestMonsterInXWithinRangeFirstWinsTies) {
  EXPECT_EQ(pool->GetNearestObject({0, 0, 0}, 20), nullptr);
  GameObject* far = Monster("m1", 21);
  GameObject* left = Monster("m1", -4);
  GameObject* right = Monster("m2", 4);
  // The height of 100 is ignored. Left and right are both 4 away, and left wins because it is
  // earlier in the list; far, at 21, is out of range.
  EXPECT_EQ(pool->GetNearestObject({0, 100, 0}, 20), left);
  left->SetActive(false);
  EXPECT_EQ(pool->GetNearestObject({0, 0, 0}, 20), right);
  EXPECT_EQ(pool->GetNearestObject({0, 0, 0}, 3.9f), nullptr);
  // From x = 19, far is 2 away and right is 15 away.
  EXPECT_EQ(pool->GetNearestObject({19, 0, 0}, 20), far);
}

}  // namespace
}  // namespace battle_test
