// The battle stays in sight behind the hub: the hero and the monster it fights stand clear of the
// side columns of feature buttons, toasts show above the hero, and drops are drawn smaller than it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "support/HubFixture.hpp"
#include "game/screens/TipMessage.hpp"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kReach = 2.2f;        // how far short of its target the hero stops
constexpr float kHeroHeight = 0.8f;   // the hero's body, as its collider has it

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

  // Frames the camera as it settles on a hero standing at its reach from a target.
  static std::vector<Body> FightAt(float facing, float targetHalfWidth) {
    engine::GameObject* hero = game::PlayerGenerator::Instance->player.get();
    const Vector3 at = hero->transform().position();
    engine::Transform& camera = engine::Camera::main()->transform();
    Vector3 aim = game::PlayerGenerator::CameraAim(at, facing);
    aim.z = camera.position().z;
    camera.SetPosition(aim);
    return {{at, {0.2f, kHeroHeight / 2}},
            {{at.x - facing * kReach, at.y, 0}, {targetHalfWidth, targetHalfWidth}}};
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

}  // namespace
