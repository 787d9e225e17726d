// Worn looks: whatever the order items are put on and taken off, each look changes only its own
// visuals, so the weapon stays drawn under armour and every look comes back when worn again.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/app/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/Player.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/content/HeroTemplates.hpp"
#include "game/core/GameConstants.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/WeaponPanel.hpp"
#include "game/ui/ZhuangbeiListEntry.hpp"
#include "support/GameHarness.hpp"

using engine::GameObject;
using game::Player;

namespace {

constexpr int kTypes = 11;

// The off-hand items share one slot, as do the main weapons.
int Slot(int type) {
  if (type == 0 || type == 5 || type == 6) return 0;
  if (type >= 1 && type <= 4) return 1;
  return type;
}

game::ZhuangbeiData Item(int type, const std::string& look) {
  game::ZhuangbeiData item;
  item.name = look;
  item.type = type;
  item.star = 2;
  return item;
}

// A visual key of that type; off-hand weapons are of the melee family.
std::string Look(int type) {
  if (type == 0) return "Weapon_1_3";
  return "Weapon_" + std::to_string(type) + (type == 10 ? "_2" : "_1");
}

// The mounts and visual names a look draws.
std::vector<std::pair<const Player::ObjectRef*, std::string>> Visuals(Player& hero, int type) {
  const std::string key = Look(type);
  switch (type) {
    case 0: case 5: return {{&hero.P_Weapon_Left, key}};
    case 6: return {{&hero.P_ArmorBody, key}};
    case 7: return {{&hero.P_Body, key}, {&hero.P_Body_Left, key + "_left"}, {&hero.P_Body_Right, key + "_right"}};
    case 8: return {{&hero.P_Hair, key}};
    case 9: return {{&hero.P_Leg_Left, key + "_left"}, {&hero.P_Leg_Right, key + "_right"}};
    case 10: return {};
    default: return {{&hero.P_Weapon_Right, key}};
  }
}

// Whether the look of that type is drawn: every one of its visuals is active in the hierarchy
// (the cloak is a tint of the hero's own parts).
bool Drawn(Player& hero, int type) {
  if (type == 10) return hero.P_Cloak_SRenderer->color == game::GameConstants::color_ice;
  for (const auto& [mount, name] : Visuals(hero, type)) {
    bool found = false;
    engine::Transform& t = (*mount)->transform();
    for (int i = 0; i < t.childCount(); ++i) {
      GameObject& child = t.GetChild(i)->gameObject();
      if (child.name == name && child.activeInHierarchy()) found = true;
    }
    if (!found) return false;
  }
  return true;
}

class PlayerLooksTest : public ::testing::Test {
 protected:
  PlayerLooksTest() {
    engine.AddSystem(&tweens);
    game::HeroTemplates::Install();
    pool = GameObject::New("ObjectPool")->AddComponent<game::ObjectPool>();
    mc = GameObject::New("MainController")->AddComponent<game::MainController>();
    mc->SetEnabled(false);
    mc->mainData = std::make_unique<game::MainData>();
    generator = GameObject::New("PlayerGenerator")->AddComponent<game::PlayerGenerator>();
  }

  // A hero fresh from its template, as a start of the game builds it.
  Player& NewHero() {
    if (heroObject) engine::Destroy(heroObject);
    engine.Step(1 / 60.0);
    heroObject = game::HeroTemplates::MakePlayer("player", &pool->transform());
    Player* hero = heroObject->GetComponent<Player>();
    hero->SetEnabled(false);
    generator->player = heroObject;
    generator->playerController = hero;
    return *hero;
  }

  static void Wear(Player& hero, int type) { game::ZB::Dress(hero, Item(type, Look(type))); }
  static void TakeOff(Player& hero, int type) { game::ZB::Dress(hero, Item(type, "-1")); }

  engine::Engine engine;
  engine::TweenManager tweens;
  game::ObjectPool* pool = nullptr;
  game::MainController* mc = nullptr;
  game::PlayerGenerator* generator = nullptr;
  GameObject* heroObject = nullptr;
};

TEST_F(PlayerLooksTest, EveryLookSurvivesEveryOtherLookWornAndTakenOff) {
  for (int first = 0; first < kTypes; ++first)
    for (int second = 0; second < kTypes; ++second) {
      if (first == second) continue;
      const std::string order = std::to_string(first) + " then " + std::to_string(second);
      const bool shared = Slot(first) == Slot(second);
      Player& hero = NewHero();
      Wear(hero, first);
      Wear(hero, second);
      EXPECT_TRUE(Drawn(hero, second)) << order;
      EXPECT_EQ(Drawn(hero, first), !shared) << order;

      TakeOff(hero, second);
      if (second != 10) {
        EXPECT_FALSE(Drawn(hero, second)) << order << ", taken off";
      }
      EXPECT_EQ(Drawn(hero, first), !shared) << order << ", taken off";

      Wear(hero, second);
      Wear(hero, first);
      EXPECT_TRUE(Drawn(hero, first)) << order << ", worn again";
      EXPECT_EQ(Drawn(hero, second), !shared) << order << ", worn again";
    }
}

// Worn items are dressed again at a start of the game, armour among them.
TEST(PlayerLooksRestartTest, EveryWornLookIsDrawnAfterARestart) {
  const struct {
    int main, offHand;
  } pairs[] = {{1, 0}, {2, 6}, {3, 5}};
  for (const auto& pair : pairs) {
    test::GameHarness game;
    game.Step(0.5);
    ASSERT_TRUE(game.Click("StartPanel/StartBtn").ok);
    game.Step(0.5);
    ASSERT_TRUE(game.Click("WeaponPanel/ZEnterBtn").ok);
    game.Step(0.5);
    game::MainData& record = *game::MainController::Instance->mainData;
    record.zhuangbeiList.clear();
    record.zhuangbeiAdd.assign(6, "");
    // Worn slot by type: 0 main weapon, 1 off-hand, 2 helmet, 3 armour, 4 cloak, 5 shoes.
    const struct {
      int type, slot;
    } worn[] = {{7, 3}, {pair.main, 0}, {pair.offHand, 1}, {8, 2}, {9, 5}, {10, 4}};
    for (const auto& w : worn) {
      game::ZhuangbeiData item = game::WeaponPanel::MakeStarterWeapon(1, 1);
      item.type = w.type;
      item.name = "Good_" + Look(w.type).substr(std::string("Weapon_").size());
      item.id += std::to_string(w.type);
      record.zhuangbeiList.push_back(item);
      record.zhuangbeiAdd[w.slot] = item.id;
    }
    game::MainController::Instance->SaveData();
    game.Restart();
    game.Step(0.5);
    ASSERT_TRUE(game.Click("StartPanel/StartBtn").ok);
    game.Step(1);
    Player& hero = *game::PlayerGenerator::Instance->playerController;
    for (const auto& w : worn) EXPECT_TRUE(Drawn(hero, w.type)) << "type " << w.type << " with " << pair.main;
  }
}

}  // namespace
