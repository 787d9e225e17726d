// The battle stays in sight behind the hub: the hero and the monsters within its reach stand
// between the side columns of feature buttons, toasts show above the hero, and drops are drawn
// smaller than it and come to rest on the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "game/battle/MonsterGenerator.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/core/MainController.hpp"
#include "support/HubFixture.hpp"
#include "game/screens/TipMessage.hpp"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kReach = 2.2f;        // how far short of its target the hero stops
constexpr float kHeroHeight = 0.8f;   // the hero's body, as its collider has it
// The least contrast a shape needs to be made out against what is behind it, as accessibility
// guidance asks of the graphics a player must see (3:1).
constexpr double kShapeContrast = 3;

// Relative luminance of a colour with channels from 0 to 1.
double Luminance(double r, double g, double b) {
  auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The weakest contrast against the sky along a sprite's silhouette: its opaque pixels that touch
// a clear pixel or the sprite's border.
double EdgeContrast(const engine::SpriteImage& image, double sky) {
  auto opaque = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < image.width && y < image.height &&
           (image.pixels[static_cast<size_t>(y) * image.width + x] >> 24) != 0;
  };
  double weakest = 1e9;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      if (!opaque(x, y) || (opaque(x - 1, y) && opaque(x + 1, y) && opaque(x, y - 1) && opaque(x, y + 1))) continue;
      const uint32_t p = image.pixels[static_cast<size_t>(y) * image.width + x];
      const double l = Luminance((p >> 16 & 0xFF) / 255.0, (p >> 8 & 0xFF) / 255.0, (p & 0xFF) / 255.0);
      weakest = std::min(weakest, Contrast(l, sky));
    }
  return weakest;
}

// A body on the field: its centre and half its size, in world units.
struct Body {
  Vector3 centre;
  Vector2 half;
};

class BattleFramingTest : public HubFixture {
 protected:
  void SetUp() override {
    // Every feature button shown: the columns at their longest.
    Boot([](game::MainData& record) {
      record.guideType = 1;
      record.level = 25;
      record.showTimeBtn = true;
    });
    StartHub();
    game->Step(0.5);
  }

  static std::vector<engine::RectTransform*> Columns() {
    std::vector<engine::RectTransform*> out;
    for (const char* name : {"DailyBtn", "giftBtn", "timeBtn", "zhufuBtn", "ChengjiuBtn", "TaskBtn", "PetsBtn",
                             "OffLineBtn", "MapBtn", "wheelBtn", "autoBtn", "huoBtn", "yishouBtn", "mijingBtn"}) {
      engine::GameObject* button = engine::GameObject::Find(std::string("MainPanel/") + name);
      EXPECT_NE(button, nullptr) << name;
      if (button && button->activeInHierarchy())
        out.push_back(static_cast<engine::RectTransform*>(&button->transform()));
    }
    return out;
  }

  // The screen points of a body's corners, edges and centre.
  static std::vector<Vector2> Outline(const Body& body) {
    std::vector<Vector2> points;
    engine::Camera* camera = engine::Camera::main();
    for (float fx : {-1.f, 0.f, 1.f})
      for (float fy : {-1.f, 0.f, 1.f}) {
        Vector3 at{body.centre.x + fx * body.half.x, body.centre.y + fy * body.half.y, 0};
        points.push_back(camera->WorldToScreenPoint(at).xy());
      }
    return points;
  }

  static bool Covers(const engine::RectTransform& rect, const Body& body) {
    for (Vector2 p : Outline(body))
      if (engine::RectTransformUtility::RectangleContainsScreenPoint(rect, p)) return true;
    return false;
  }

  // Frames the camera as it settles on a hero standing at its reach from a target; the last body
  // is a monster of the same size as close behind the hero, where monsters also walk up from.
  static std::vector<Body> FightAt(float facing, float targetHalfWidth) {
    engine::GameObject* hero = game::PlayerGenerator::Instance->player.get();
    const Vector3 at = hero->transform().position();
    engine::Transform& camera = engine::Camera::main()->transform();
    Vector3 aim = game::PlayerGenerator::CameraAim(at);
    aim.z = camera.position().z;
    camera.SetPosition(aim);
    return {{at, {0.2f, kHeroHeight / 2}},
            {{at.x - facing * kReach, at.y, 0}, {targetHalfWidth, targetHalfWidth}},
            {{at.x + facing * kReach, at.y, 0}, {targetHalfWidth, targetHalfWidth}}};
  }

  // Whether every point of the body lies between the inner edges of the two columns.
  static bool BetweenColumns(const std::vector<engine::RectTransform*>& columns, const Body& body) {
    for (engine::RectTransform* column : columns) {
      const bool left = column->anchorMin.x < 0.5f;
      for (Vector2 p : Outline(body)) {
        Vector2 local;
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*column, p, local);
        const engine::Rect box = column->rect();
        if (left ? local.x <= box.max().x : local.x >= box.min().x) return false;
      }
    }
    return true;
  }

  // Half the width a boss is drawn at, at the smallest boss scale.
  static float BossHalfWidth() {
    const engine::SpriteImage* image = engine::SpriteLibrary::Get("m1_Boss");
    return image ? image->width / image->pixelsPerUnit / 2 : 0.5f;
  }
};

TEST_F(BattleFramingTest, TheHeroAndItsTargetStandClearOfTheSideColumns) {
  const struct {
    const char* target;
    float facing, halfWidth;
  } fights[] = {{"a monster on the left", 1, 0.3f}, {"a monster on the right", -1, 0.3f},
                {"a boss on the left", 1, 0.5f},    {"a boss on the right", -1, 0.5f}};
  const std::vector<engine::RectTransform*> columns = Columns();
  ASSERT_EQ(columns.size(), 14u) << "every feature button is shown";
  for (const auto& fight : fights)
    for (const Body& body : FightAt(fight.facing, fight.halfWidth))
      for (engine::RectTransform* column : columns)
        EXPECT_FALSE(Covers(*column, body)) << fight.target << ": " << column->gameObject().name;
}

TEST_F(BattleFramingTest, MonstersWithinTheHerosReachStandBetweenTheSideColumns) {
  const struct {
    const char* target;
    float facing, halfWidth;
  } fights[] = {{"a monster on the left", 1, 0.3f}, {"a monster on the right", -1, 0.3f},
                {"a boss on the left", 1, BossHalfWidth()}, {"a boss on the right", -1, BossHalfWidth()}};
  const std::vector<engine::RectTransform*> columns = Columns();
  ASSERT_EQ(columns.size(), 14u) << "every feature button is shown";
  for (const auto& fight : fights) {
    const std::vector<Body> bodies = FightAt(fight.facing, fight.halfWidth);
    const char* who[] = {"the hero", "the target", "a monster behind the hero"};
    for (size_t i = 0; i < bodies.size(); ++i) EXPECT_TRUE(BetweenColumns(columns, bodies[i])) << fight.target << ": " << who[i];
  }
}

TEST_F(BattleFramingTest, ToastsShowAboveTheHero) {
  game::TipMessage::Show("武器共鸣");
  game->Step(0.1);
  engine::GameObject* tip = engine::GameObject::Find("TipMessage/TipBg");
  ASSERT_NE(tip, nullptr);
  const auto& rect = static_cast<const engine::RectTransform&>(tip->transform());
  for (float facing : {1.f, -1.f}) {
    const Body hero = FightAt(facing, 0.3f).front();
    EXPECT_FALSE(Covers(rect, hero)) << facing;
    const Vector2 head = engine::Camera::main()->WorldToScreenPoint(hero.centre).xy();
    EXPECT_GT(engine::RectTransformUtility::ScreenCenterOf(rect).y, head.y) << "above the battle line";
  }
}

TEST_F(BattleFramingTest, DropsAreDrawnSmallerThanTheHero) {
  for (const char* key : {"Good_100_1", "Good_100_0", "Good_100_2", "Good_101_3", "Good_3_1", "Good_7_2"}) {
    engine::GameObject* drop = game::ObjectPool::Instance->GetObject(key, game::ObjectPool::Instance->goodPools, false);
    ASSERT_NE(drop, nullptr) << key;
    drop->SetActive(true);
    auto* renderer = drop->GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr) << key;
    const engine::SpriteImage* image = engine::SpriteLibrary::Get(renderer->sprite);
    ASSERT_NE(image, nullptr) << key;
    const Vector3 scale = renderer->transform().lossyScale();
    EXPECT_LE(image->width / image->pixelsPerUnit * scale.x, kHeroHeight / 2) << key;
    EXPECT_LE(image->height / image->pixelsPerUnit * scale.y, kHeroHeight / 2) << key;
    drop->SetActive(false);
  }
}

TEST_F(BattleFramingTest, DropsComeToRestOnTheGroundBelowWhereTheyAppeared) {
  game->Step(2);  // the hero has landed on the ground
  engine::GameObject* hero = game::PlayerGenerator::Instance->player.get();
  const Vector3 feet = hero->transform().position() - Vector3{0, kHeroHeight / 2 + 0.02f, 0};
  game::MainController& c = *game::MainController::Instance;
  c.mapNumber = game::GameMode::BossDungeon;  // a boss here leaves a row of six drops
  c.DropItems(true, feet + Vector3{2, 0.4f, 0});
  std::vector<std::pair<engine::GameObject*, float>> drops;
  for (const auto& each : game::ObjectPool::Instance->goodPools)
    if (each && each->activeSelf()) drops.emplace_back(each.get(), each->transform().position().x);
  ASSERT_EQ(drops.size(), 6u);
  game->Step(1);
  for (auto [drop, x] : drops) {
    auto* renderer = drop->GetComponentInChildren<engine::SpriteRenderer>();
    const engine::SpriteImage* image = engine::SpriteLibrary::Get(renderer->sprite);
    ASSERT_NE(image, nullptr) << drop->name;
    const float depth = image->pivot.y * image->height / image->pixelsPerUnit * renderer->transform().lossyScale().y;
    EXPECT_FLOAT_EQ(drop->transform().position().x, x) << drop->name << " falls straight down";
    EXPECT_NEAR(drop->transform().position().y - depth, feet.y, 0.05f) << drop->name << " lies on the hero's ground";
  }
}

// The maps draw only their ground and walls: behind every floor of the main map's 31 groups, as
// behind every run's map, the sky is the camera's background.
TEST_F(BattleFramingTest, EveryBossStandsOutFromTheSky) {
  const engine::Color back = engine::Camera::main()->backgroundColor;
  const double sky = Luminance(back.r, back.g, back.b);
  std::vector<std::string> bosses;
  for (int n = 0; n <= 198; ++n) bosses.push_back("m" + std::to_string(n));  // a floor's, a realm's
  for (const char* beast : {"monster3", "monster7", "monster15", "monster16"}) bosses.emplace_back(beast);
  for (const std::string& name : bosses) {
    engine::GameObject* boss = game::MonsterGenerator::Instance->SpawnBoss(name, {500, 0.4f, 0});
    ASSERT_NE(boss, nullptr) << name;
    const auto* renderer = boss->GetComponent<engine::SpriteRenderer>();
    const engine::SpriteImage* image = engine::SpriteLibrary::Get(renderer->sprite);
    ASSERT_NE(image, nullptr) << name;
    EXPECT_GE(EdgeContrast(*image, sky), kShapeContrast) << name << " drawn as " << renderer->sprite;
    boss->SetActive(false);
  }
}

}  // namespace
