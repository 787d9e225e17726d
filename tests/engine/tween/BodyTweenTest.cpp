/*
 * Checks tweens that move a physics body, which advance in fixed steps rather than frames. The
 * first test samples the body after every fixed step through a probe system and compares
 * neighbouring samples, with and without a physics world. The second kills by body and checks that
 * a tween on the same object's transform goes on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/app/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/tween/Tweens.hpp"

namespace engine {
namespace {

// Records the body's x after each fixed step.
class StepProbe : public EngineSystem {
 public:
  explicit StepProbe(Rigidbody2D*& body) : body_(body) {}
  void FixedUpdate(float) override { xs.push_back(body_->position().x); }
  std::vector<float> xs;

 private:
  // A reference to the caller's pointer, because the probe is built before the body exists. The
  // pointer must be set before the first fixed step.
  Rigidbody2D*& body_;
};

struct BodyCase {
  float timeScale;
  bool inWorld;
};

TEST(BodyTweenTest, MovesTheSameDistancePerPhysicsStepWhateverTheTimeScale) {
  const BodyCase cases[] = {{1.f, false}, {0.5f, false}, {0.5f, true}};
  for (const BodyCase& c : cases) {
    Engine engine;
    std::optional<PhysicsWorld> world;  // outside a world the body moves its transform at once
    if (c.inWorld) world.emplace();
    TweenManager tweens;
    Rigidbody2D* body = nullptr;
    StepProbe probe(body);
    if (world) engine.AddSystem(&*world);
    engine.AddSystem(&tweens);
    // Added after the tweens, so that a sample includes the move of its own step.
    engine.AddSystem(&probe);
    GameObject* hero = GameObject::New("hero");
    body = hero->AddComponent<Rigidbody2D>();
    body->bodyType = RigidbodyType2D::Kinematic;
    Time::timeScale = c.timeScale;
    bool done = false;
    Tweens::MoveX(*body, 1.f, 5.f)  // 5 units per second: 0.1 per 0.02 s step
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([&] { done = true; });
    engine.Step(0.5);
    ASSERT_GE(probe.xs.size(), 6u);
    // In a world the move lands on the step after it is asked for.
    for (size_t i = 3; i < 6; ++i)
      EXPECT_NEAR(probe.xs[i] - probe.xs[i - 1], 0.1f, 1e-4f) << c.timeScale << " step " << i;
    engine.Step(3);
    EXPECT_TRUE(done);
    EXPECT_NEAR(body->position().x, 1.f, 1e-4f);
  }
}

TEST(BodyTweenTest, KillOnTheBodyStopsItsWalk) {
  Engine engine;
  TweenManager tweens;
  engine.AddSystem(&tweens);
  GameObject* hero = GameObject::New("hero");
  auto* body = hero->AddComponent<Rigidbody2D>();
  // Ten units at 1 per second last ten seconds, so the walk is still under way when it is killed.
  Tween walk = Tweens::MoveX(*body, 10.f, 1.f).SetSpeedBased();
  Tween fade = Tweens::Scale(hero->transform(), 2.f, 1.f);
  engine.Step(0.5);
  Tweens::Kill(*body);
  float x = body->position().x;
  engine.Step(0.5);
  EXPECT_FALSE(walk.IsActive());
  EXPECT_TRUE(fade.IsActive());
  EXPECT_FLOAT_EQ(body->position().x, x);
}

}  // namespace
}  // namespace engine
