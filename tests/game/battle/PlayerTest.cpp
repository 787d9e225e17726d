/*
 * Exercises the hero's attacks, looks, loot, regeneration, death count, timers and taps without
 * the game's normal start. The fixture builds the pool, controller, generator and hero by hand and
 * disables the controller and the hero, so tests set the inputs and call the hero's methods
 * themselves. Results show up in the saved record behind d(), in the controller's values and in
 * the pool's effect and drop lists. Tests that run several cases share one hero, so state carries
 * over from case to case unless it is reset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/RecordingAudioBackend.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UI.hpp"
#include "game/content/ContentSounds.hpp"
#include "game/battle/EffectController.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/Player.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/battle/UIFollow.hpp"
#include "engine/ui/Slider.hpp"
#include "game/content/HeroTemplates.hpp"
#include "game/core/GameConstants.hpp"
#include "game/core/MainController.hpp"

using engine::GameObject;
using engine::Vector3;
using game::GameConstants;
using game::MainController;
using game::MainData;
using game::ObjectPool;
using game::Player;

namespace {

class PlayerTest : public ::testing::Test {
 protected:
  PlayerTest() {
    engine.AddSystem(&tweens);
    // The templates have to be installed before MakePlayer builds the hero from one, and the pool
    // must exist by then because it becomes the hero's parent.
    game::HeroTemplates::Install();
    pool = GameObject::New("ObjectPool")->AddComponent<ObjectPool>();
    GameObject* controller = GameObject::New("MainController");
    mc = controller->AddComponent<MainController>();
    mc->SetEnabled(false);  // no start-up: the test owns the record
    mc->mainData = std::make_unique<MainData>();
    mc->hp = 1000;
    mc->chuantou = 3;
    generator = GameObject::New("PlayerGenerator")->AddComponent<game::PlayerGenerator>();
    GameObject* heroObject = game::HeroTemplates::MakePlayer("player", &pool->transform());
    hero = heroObject->GetComponent<Player>();
    // A disabled hero doesn't update by itself during engine steps; tests that need Update call it
    // directly.
    hero->SetEnabled(false);
    // The generator would normally fill these in; setting them lets code that finds the hero
    // through the generator reach this one.
    generator->player = heroObject;
    generator->playerController = hero;
    // The pattern and burst tests count from this spot, so moving the hero changes their expected
    // coordinates.
    heroObject->transform().localPosition = {2, 1, 0};
  }
  MainData& d() { return *mc->mainData; }

  // The active child of that name under a mount, or null.
  static GameObject* Shown(const Player::ObjectRef& mount, const std::string& name) {
    engine::Transform& t = mount->transform();
    for (int i = 0; i < t.childCount(); ++i) {
      GameObject& child = t.GetChild(i)->gameObject();
      if (child.name == name && child.activeSelf()) return &child;
    }
    return nullptr;
  }
  // The returned pointers are owned by the pool's list and are of use only until that list is
  // cleared.
  std::vector<GameObject*> Active(const ObjectPool::PoolList& list) {
    std::vector<GameObject*> out;
    for (auto& o : list)
      if (o && o->activeSelf()) out.push_back(o.get());
    return out;
  }
  // An active object in goodPools is a drop lying on the field. Activating it also makes the next
  // call with the same key produce a separate drop.
  GameObject* Drop(const std::string& key, Vector3 at) {
    GameObject* drop = pool->GetObject(key, pool->goodPools, false);
    drop->transform().localPosition = at;
    drop->SetActive(true);
    return drop;
  }

  engine::Engine engine;
  engine::TweenManager tweens;
  ObjectPool* pool = nullptr;
  MainController* mc = nullptr;
  game::PlayerGenerator* generator = nullptr;
  Player* hero = nullptr;
};

TEST_F(PlayerTest, StarCountRaisesLowStarsAndAddsResonance) {
  // Low stars are raised to 3 and the attack gets one more: 1 becomes 3 and yields 4. With
  // resonance an off-hand of 5 adds 2, so 6 gives 6 + 1 + 2 = 9 instead of 7. In the second row
  // the off-hand's 8 counts for nothing because resonance is off.
  const struct {
    int star, offStar;
    bool resonance;
    int stars, storedStar;
  } cases[] = {{1, 0, false, 4, 3}, {2, 8, false, 4, 3}, {6, 5, true, 9, 6}, {6, 5, false, 7, 6}};
  for (const auto& c : cases) {
    hero->weaponStar = c.star;
    hero->f_weaponStar = c.offStar;
    mc->zbActivate = c.resonance;
    // AttackStars writes the raised value back to weaponStar, so it has to run before the stored
    // star is checked.
    EXPECT_EQ(hero->AttackStars(), c.stars) << c.star << " " << c.offStar;
    EXPECT_EQ(hero->weaponStar, c.storedStar);
  }
}

TEST_F(PlayerTest, PatternsByFamilyStarsAndFacing) {
  using Fire = std::function<void(Player&, int)>;
  // The level is not simply the number of shots. Weapon3 rounds an odd level up, so 5 fires 6, and
  // fires nothing at 0; Weapon2 still fires 3 at level 1. Weapon2 starts 0.1 behind the hero, so
  // its x offset changes sign with the facing. With chuantou at 3, the budget is 3 for Weapon1 and
  // Weapon2, 5 for Weapon3 and Weapon4, and 300 for Weapon0.
  const struct {
    const char* pattern;
    Fire fire;
    int level;
    float facing;
    size_t shots;
    int budget;
    float startDx, startDy;  // first shot relative to the hero
  } cases[] = {
      {"Weapon0", &Player::Weapon0, 4, 1, 4, 300, 0, 0},
      {"Weapon1", &Player::Weapon1, 4, -1, 6, 3, 0, 0},
      {"Weapon1_Change", &Player::Weapon1_Change, 7, 1, 9, 3, 0, 0},
      {"Weapon2", &Player::Weapon2, 5, 1, 5, 3, -0.1f, 0},
      {"Weapon2 small", &Player::Weapon2, 1, -1, 3, 3, 0.1f, 0},
      {"Weapon3", &Player::Weapon3, 4, 1, 4, 5, 0, 0},
      {"Weapon3 odd", &Player::Weapon3, 5, 1, 6, 5, 0, 0},
      {"Weapon3 none", &Player::Weapon3, 0, 1, 0, 5, 0, 0},
      {"Weapon3_Change", &Player::Weapon3_Change, 4, -1, 3, 5, 0, 0.2f},
      {"Weapon3_Change two", &Player::Weapon3_Change, 6, -1, 6, 5, 0, 0.2f},
      {"Weapon4", [](Player& p, int l) { p.Weapon4(l, 0, 0); }, 9, -1, 9, 5, 0.4f, 0},
  };
  for (const auto& c : cases) {
    // An empty list makes the count belong to this pattern alone and puts its first shot at index
    // 0.
    pool->ClearAll("effectPools");
    // The sign of the horizontal scale is the hero's facing.
    hero->transform().localScale.x = c.facing;
    c.fire(*hero, c.level);
    const auto shots = Active(pool->effectPools);
    ASSERT_EQ(shots.size(), c.shots) << c.pattern;
    // The row that fires nothing has no first shot to index below.
    if (shots.empty()) continue;
    for (GameObject* shot : shots) {
      // No weapon visual has been put on, so the shots use the bare-handed effect name.
      EXPECT_EQ(shot->name, "Effect_0_1") << c.pattern;
      EXPECT_EQ(shot->GetComponent<game::EffectController>()->durability, c.budget) << c.pattern;
    }
    EXPECT_NEAR(shots[0]->transform().localPosition.x, 2 + c.startDx, 1e-4) << c.pattern;
    EXPECT_NEAR(shots[0]->transform().localPosition.y, 1 + c.startDy, 1e-4) << c.pattern;
  }
}

// Daggers, hammers and the gas wall turn half round at the end of each leg; swords do not.
TEST_F(PlayerTest, OutAndBackShotsTurnOnlyWhereTheyShould) {
  using Fire = std::function<void(Player&)>;
  const struct {
    const char* pattern;
    Fire fire;
    float afterFirstLeg;  // seconds: the first shot is on its way back
    float turn;
  } cases[] = {
      {"Weapon1", [](Player& p) { p.Weapon1(4); }, 1.6f, 180},
      {"Weapon1_Change", [](Player& p) { p.Weapon1_Change(4); }, 1.6f, 180},
      {"Weapon2", [](Player& p) { p.Weapon2(4); }, 2.3f, 0},
      {"GasWall", [](Player& p) { p.GasWall(17); }, 8.7f, 180},
  };
  for (const auto& c : cases) {
    pool->ClearAll("effectPools");
    hero->transform().localScale.x = 1;
    c.fire(*hero);
    GameObject* first = Active(pool->effectPools).at(0);
    // Shots may start at an angle of their own, so the test compares the change, not the final
    // angle.
    const float before = first->transform().localEulerZ;
    engine.Step(c.afterFirstLeg);
    // A shot that has finished its way back would be inactive, and its angle would prove nothing;
    // the waiting time must fall within the return leg.
    ASSERT_TRUE(first->activeSelf()) << c.pattern;
    EXPECT_NEAR(first->transform().localEulerZ - before, c.turn, 1e-3) << c.pattern;
  }
}

TEST_F(PlayerTest, ProjectileFollowsTheMainWeaponVisual) {
  // The two numbers of the visual's key carry over into the effect's name, so Weapon_1_12 fires
  // Effect_1_12. The last row takes the weapon off and must not keep the Effect_4_3 of the row
  // before.
  const struct {
    const char* visual;
    const char* effect;
  } cases[] = {{"Weapon_1_12", "Effect_1_12"}, {"Weapon_4_3", "Effect_4_3"}, {"-1", "Effect_0_1"}};
  for (const auto& c : cases) {
    hero->ChangeWeaponRight(c.visual, 3);
    EXPECT_EQ(hero->EffectName(), c.effect);
  }
}

TEST_F(PlayerTest, LooksByKey) {
  // For families 1 and 2 weaponNumber equals the key's last number. Weapon_3_2 and Weapon_4_1 both
  // expect 6, so for them it can't be read off the key; 6 is also what the Weapon_2_6 row leaves
  // behind.
  const struct {
    const char* key;
    int weapon, number;
    Vector3 position;
  } weapons[] = {{"Weapon_1_12", 1, 12, {0.026f, 0.178f, 0}},
                 {"Weapon_2_6", 2, 6, {0.05f, 0.04f, 0}},
                 {"Weapon_3_2", 3, 6, {0, 0.23f, 0}},
                 {"Weapon_4_1", 4, 6, {0.045f, 0.126f, 0}}};
  for (const auto& c : weapons) {
    hero->ChangeWeaponRight(c.key, 4);
    EXPECT_EQ(hero->weapon, c.weapon) << c.key;
    EXPECT_EQ(hero->weaponNumber, c.number) << c.key;
    GameObject* shown = Shown(hero->P_Weapon_Right, c.key);
    ASSERT_NE(shown, nullptr) << c.key;
    EXPECT_NEAR(shown->transform().localPosition.x, c.position.x, 1e-5);
    EXPECT_NEAR(shown->transform().localPosition.y, c.position.y, 1e-5);
    EXPECT_EQ(shown->GetComponent<engine::SpriteRenderer>()->sortingOrder, -35);
  }
  // Taking the weapon off resets the name and star and hides the visual, but the family stays at 4
  // from the last weapon worn.
  hero->ChangeWeaponRight("-1", 1);
  EXPECT_EQ(hero->weaponName_Right, "Weapon_0_1");
  EXPECT_EQ(hero->weaponStar, 1);
  EXPECT_EQ(hero->weapon, 4);
  EXPECT_EQ(Shown(hero->P_Weapon_Right, "Weapon_4_1"), nullptr);

  // Weapon and shield share the left mount, so the shield has to replace the weapon's visual as
  // well as its star, 2 becoming 5.
  hero->ChangeWeaponLeft("Weapon_1_3", 2);
  hero->ChangeShieldLeft("Weapon_5_1", 5);
  EXPECT_EQ(hero->f_weaponStar, 5);
  EXPECT_FALSE(pool->pools.empty());
  // Counting every active child of the mount, not just the one with the expected name, would
  // expose a weapon left showing under the shield.
  int shownLeft = 0;
  for (auto& o : pool->pools)
    if (o && o->activeSelf() && o->transform().parent() == &hero->P_Weapon_Left->transform()) {
      ++shownLeft;
      EXPECT_EQ(o->name, "Weapon_5_1");
      EXPECT_EQ(o->GetComponent<engine::SpriteRenderer>()->sortingOrder, 25);
    }
  EXPECT_EQ(shownLeft, 1);
  hero->ChangeShieldLeft("-1", 1);
  // Unlike the main hand, taking the shield off leaves its name in place.
  EXPECT_EQ(hero->weaponName_Left, "Weapon_5_1");

  hero->ChangeCloth("Weapon_7_2");
  EXPECT_NE(Shown(hero->P_Body_Left, "Weapon_7_2_left"), nullptr);
  EXPECT_NE(Shown(hero->P_Body, "Weapon_7_2"), nullptr);
  hero->ChangeLeg("Weapon_9_1");
  EXPECT_NE(Shown(hero->P_Leg_Right, "Weapon_9_1_right"), nullptr);
}

TEST_F(PlayerTest, CloakEyeAndFaceTints) {
  hero->ChangeCloak("Weapon_10_2");
  EXPECT_EQ(hero->P_Cloak_SRenderer->color, GameConstants::color_ice);
  EXPECT_EQ(hero->P_Eye1_SRenderer->color, GameConstants::color_black);
  // Taking the cloak off does not restore the earlier tint; the parts stay ice-coloured.
  hero->ChangeCloak("-1");
  EXPECT_EQ(hero->P_Cloak_SRenderer->color, GameConstants::color_ice);

  // Each bound belongs to the next colour: 9.99 is still green while 10 is already poison, and 69
  // is ice while 70 is gray. Zero and negative times count as no status and give white.
  const struct {
    float seconds;
    engine::Color color;
  } faces[] = {{0, GameConstants::color_white},   {-3, GameConstants::color_white},
               {9.99f, GameConstants::color_green}, {10, GameConstants::color_poison},
               {25, GameConstants::color_yellow}, {69, GameConstants::color_ice},
               {70, GameConstants::color_gray}};
  for (const auto& f : faces) {
    hero->ChangeFace(f.seconds);
    EXPECT_EQ(hero->P_Face->color, f.color) << f.seconds;
  }
}

TEST_F(PlayerTest, PetsShowOnlyTheChosenOne) {
  // Type 9 follows 3 on the same hero, so it also checks that a pet already shown is hidden again.
  for (int type : {0, 3, 9}) {
    hero->ChangePet(type);
    EXPECT_EQ(hero->pet3->activeSelf(), type == 3) << type;
    EXPECT_FALSE(hero->pet1->activeSelf());
  }
}

TEST_F(PlayerTest, LootByKeyAndMode) {
  const struct {
    const char* key;
    int mode, level, skill19, wuxing;
    // A pointer to member lets each row name the record field it expects to grow.
    int MainData::*field;
    // The mode changes the gain: the same experience drop gives 10 in mode -1 and 45 in mode 1,
    // and at level 38 a coin drop gives 24 in mode -1 and 324 in mode 2. One level matters too,
    // with 18 coins at level 37 against 24 at 38. The last key adds no coins, yet its drop is
    // still used up.
    int gain;
  } cases[] = {
      {"Good_100_0", -1, 1, 0, 250, &MainData::exp, 10},  {"Good_100_0", 1, 1, 0, 250, &MainData::exp, 45},
      {"Good_100_1", -1, 37, 5, 0, &MainData::coin, 18},  {"Good_100_1", -1, 38, 5, 0, &MainData::coin, 24},
      {"Good_100_1", 2, 38, 5, 0, &MainData::coin, 324},  {"Good_100_2", -1, 1, 0, 0, &MainData::gem, 3},
      {"Good_100_3", -1, 1, 0, 0, &MainData::ss, 1},      {"Good_100_12", -1, 1, 0, 0, &MainData::coin, 0},
  };
  for (const auto& c : cases) {
    mc->mapNumber = game::GameMode{c.mode};
    mc->wuxing = c.wuxing;
    d().level = c.level;
    d().skill[19] = c.skill19;
    // Gains pile up in one record over the rows, so each is measured as a difference.
    const int before = d().*c.field;
    GameObject* drop = Drop(c.key, {0, 0, 0});
    hero->GetItem(drop);
    EXPECT_EQ(d().*c.field - before, c.gain) << c.key << " mode " << c.mode;
    EXPECT_FALSE(drop->activeSelf());
  }
  hero->GetItem(Drop("Good_100_7", {}));
  EXPECT_EQ(d().hs[3], 1);
}

TEST_F(PlayerTest, BagTakesTheItemUpToTheLimitThenKeepsTheDrop) {
  // A bag holding 280 still takes one item; at 281 it refuses, and the refused drop stays active
  // on the field.
  d().zhuangbeiList.resize(280);
  hero->GetItem(Drop("Good_3_2", {}));
  EXPECT_EQ(d().zhuangbeiList.size(), 281u);
  GameObject* refused = Drop("Good_3_2", {});
  hero->GetItem(refused);
  EXPECT_EQ(d().zhuangbeiList.size(), 281u);
  EXPECT_TRUE(refused->activeSelf());
}

// A full bag loses nothing it was given: refused drops wait on the field through every pass until
// there is room; only how many may wait is bounded, by the monsters dropping no more equipment.
TEST_F(PlayerTest, RefusedDropsWaitOnTheFieldUntilTheBagHasRoom) {
  const int dropped = Player::kMaxRefusedWaiting + 5;
  // These drops are created directly, so their number can exceed the limit that FieldTakes
  // reports. With room in the bag the answer stays true however many are lying about.
  for (int i = 0; i < dropped; ++i) Drop("Good_5_1", {0, 20, 0});  // while the bag had room
  EXPECT_TRUE(Player::FieldTakes("Good_5_1"));
  d().zhuangbeiList.resize(281);
  EXPECT_FALSE(Player::FieldTakes("Good_5_1")) << "the field holds as many as may wait";
  EXPECT_TRUE(Player::FieldTakes("Good_100_1")) << "coins are not held back";
  // Several passes are needed to show that a refusal repeated over time never consumes a drop.
  for (int pass = 0; pass < 3; ++pass) {
    hero->CollectionAll();  // far drops are tried at once
    EXPECT_EQ(Active(pool->goodPools).size(), static_cast<size_t>(dropped));
    EXPECT_EQ(d().zhuangbeiList.size(), 281u);
  }
  // Room for every waiting drop is assumed here: 281 - 200 = 81 fit, so the last check holds only
  // while kMaxRefusedWaiting is at most 76.
  d().zhuangbeiList.resize(200);
  EXPECT_TRUE(Player::FieldTakes("Good_5_1"));
  hero->CollectionAll();
  EXPECT_TRUE(Active(pool->goodPools).empty());
  EXPECT_EQ(d().zhuangbeiList.size(), 200u + dropped);
}

TEST_F(PlayerTest, PassRegeneratesCapsAndClearsStatus) {
  // A pass heals by a fifth of hpAdd in whole numbers: 500 + 23 / 5 = 504. The result is capped at
  // the maximum, so 990 + 20 ends at 1000 and a surplus of 1200 is cut down. It also takes 10 off
  // the status time, 25 becoming 15, and stops at 0 for 7.
  const struct {
    int hp, maxHp, hpAdd;
    float buff;
    int hpAfter;
    float buffAfter;
  } cases[] = {{500, 1000, 23, 7, 504, 0}, {990, 1000, 100, 25, 1000, 15}, {1200, 1000, 0, 0, 1000, 0}};
  for (const auto& c : cases) {
    d().hp = c.hp;
    mc->hp = c.maxHp;
    mc->hpAdd = c.hpAdd;
    mc->buffTime = c.buff;
    hero->CollectionAll();
    EXPECT_EQ(d().hp, c.hpAfter);
    EXPECT_FLOAT_EQ(mc->buffTime, c.buffAfter);
    EXPECT_TRUE(hero->isSave);
  }
}

TEST_F(PlayerTest, DeathIsCountedOncePerDeath) {
  // The first update finds the hero alive, so the drop to -20 that follows is a new death. At -40
  // the hero is still dead and nothing is counted.
  d().hp = 5;
  hero->UpdateBar();
  for (int hp : {-20, -40}) {
    d().hp = hp;
    hero->UpdateBar();
  }
  EXPECT_EQ(d().taskNumber[26], 1);
  EXPECT_FALSE(hero->barClock);
  // Coming back to life sets barClock again, which lets the next death count; exactly 0 health is
  // already dead.
  d().hp = 1000;
  hero->UpdateBar();
  EXPECT_TRUE(hero->barClock);
  d().hp = 0;
  hero->UpdateBar();
  EXPECT_EQ(d().taskNumber[26], 2);
}

TEST_F(PlayerTest, EmptyMaximumShowsAnEmptyBar) {
  // The bar has to be created first, as uiFollow is read below.
  hero->CreateBar();
  ASSERT_TRUE(hero->uiFollow);
  // With a maximum of 0, a plain ratio would be 10 / 0; the slider must show 0 instead.
  mc->hp = 0;
  d().hp = 10;
  hero->UpdateBar();
  EXPECT_FLOAT_EQ(static_cast<float>(hero->uiFollow->hp_slider->value), 0.f);
}

TEST_F(PlayerTest, TowerAndRealmTimers) {
  d().motaBegin = true;
  // The remaining time is first cut to 10000, then reduced by the one-second step, giving 9999.
  d().motaTimeDiff = 20000;
  d().motaLevel = 5;
  const int coins = d().coin;
  // Update is called directly, with no engine step to set the frame time, so the test supplies one
  // second itself.
  engine::Time::deltaTime = 1;
  hero->Update();
  EXPECT_FLOAT_EQ(d().motaTimeDiff, 9999);
  // Half a second left and a step of one ends the tower run: it pays 50 coins and raises the level
  // from 5 to 6.
  d().motaTimeDiff = 0.5f;
  hero->Update();
  EXPECT_FALSE(d().motaBegin);
  EXPECT_EQ(d().coin - coins, 50);
  EXPECT_EQ(d().motaLevel, 6);
  EXPECT_EQ(d().taskNumber[24], 6);

  d().mjTime = {3, 0, 1, 0, 0, 0};
  // At 50 a single Update is enough for the realm countdown to take one off the running entries: 3
  // becomes 2 and 1 becomes 0.
  hero->mijingTime = 50;
  hero->Update();
  EXPECT_EQ(d().mjTime[0], 2);
  EXPECT_EQ(d().mjTime[2], 0);
  // The frame time is static and would otherwise carry over into later tests.
  engine::Time::deltaTime = 0;
}

TEST_F(PlayerTest, TapsWhileAnEffectLivesAreIgnoredAndTheTenthBursts) {
  d().utility = 3;
  hero->transform().localScale.x = 1;
  hero->TapAt({5, 1, 0});
  // ClickNumber is still set from the first tap, so this one is dropped and the combo stays at 1.
  hero->TapAt({6, 1, 0});
  EXPECT_EQ(hero->ComboClick, 1);
  // Nine more taps bring the combo to ten, which fires the burst and starts the count again from
  // 0.
  for (int i = 0; i < 9; ++i) {
    hero->ClickNumber = 0;  // the effect of the last tap has ended
    hero->TapAt({5, 1, 0});
  }
  EXPECT_EQ(hero->ComboClick, 0);
  size_t bursts = 0;
  // Burst shots start one unit behind the hero, at 2 - 1 = 1, which separates them from the tap
  // effects at x = 5.
  for (GameObject* shot : Active(pool->effectPools))
    if (shot->name == "Click3" && std::fabs(shot->transform().localPosition.x - 1) < 1e-4) ++bursts;
  EXPECT_EQ(bursts, 4u);
  d().utility = 7;
  hero->ClickNumber = 0;
  hero->TapAt({5, 1, 0});
  // With utility at 7 the tap starts no effect, so the counter stays where it was reset.
  EXPECT_EQ(hero->ClickNumber, 0);
}

// A press on the UI is no tap: it only clicks and resets the hint's clock.
TEST_F(PlayerTest, APressOnTheUiClicksWithoutATap) {
  engine::EventSystem events;
  engine::Audio audio;
  engine::RecordingAudioBackend sound;
  audio.SetBackend(&sound);
  game::ContentSounds::Install();
  GameObject* cover = engine::UI::NewObject("Cover", &engine::Canvas::Root().transform());
  static_cast<engine::RectTransform&>(cover->transform()).SetSize({1080, 1920});
  cover->AddComponent<engine::Image>();
  // The tap test above shows that taps count at this value, so a combo of 0 here is due to the
  // press landing on the UI.
  d().utility = 3;
  hero->ShowTime = 5;
  const engine::Vector2 centre = engine::Canvas::CanvasToScreen({0, 0});
  events.PointerDown(centre.x, centre.y);
  events.PointerUp(centre.x, centre.y);
  // The press has to be processed over the cover before SkillClick asks about it.
  events.Input();
  hero->SkillClick();
  EXPECT_EQ(hero->ShowTime, 0);
  EXPECT_EQ(hero->ComboClick, 0);
  EXPECT_EQ(sound.calls(), (std::vector<std::string>{"effect resources://Music/click2"}));
}

}  // namespace
