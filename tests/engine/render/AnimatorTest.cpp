/*
 * Checks how Animator picks an animation from its driver parameter, advances its time and stores
 * its parameters. The fixture makes "State" the driver, so writing that integer selects the
 * animation, while engine.Step moves the time on.
 */
#include <gtest/gtest.h>

#include "engine/app/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Animator.hpp"

using namespace engine;

namespace {

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    rig = GameObject::New("rig")->AddComponent<Animator>();
    rig->driverParameter = "State";
  }
  Engine engine;
  Animator* rig = nullptr;
};

TEST_F(AnimatorTest, DriverParameterPicksTheAnimationAndRestartsOnlyOnChange) {
  rig->SetInteger("State", 4);
  EXPECT_EQ(rig->currentAnimation(), 4);
  engine.Step(0.5);
  float played = rig->animationTime();
  EXPECT_GT(played, 0.4f);
  // Writing the value it already has must not restart the animation.
  rig->SetInteger("State", 4);
  EXPECT_EQ(rig->animationTime(), played);
  rig->SetInteger("Other", 9);
  EXPECT_EQ(rig->currentAnimation(), 4);
  rig->SetInteger("State", 1);
  EXPECT_EQ(rig->currentAnimation(), 1);
  EXPECT_EQ(rig->animationTime(), 0.f);
}

TEST_F(AnimatorTest, SpeedScalesAnimationTime) {
  rig->Play(2);
  rig->speed = 2;
  engine.Step(0.5);
  // Half a second at speed 2 plays one second of animation.
  EXPECT_NEAR(rig->animationTime(), 1.f, 0.05f);
}

TEST_F(AnimatorTest, ParametersKeepTheirKindsApart) {
  rig->SetFloat("Speed", 1.5f);
  rig->SetBool("Dead", true);
  rig->SetTrigger("Hit");
  EXPECT_EQ(rig->GetFloat("Speed"), 1.5f);
  EXPECT_TRUE(rig->GetBool("Dead"));
  // The value 1.5 was stored as a float, so the integer read finds nothing and gives 0 rather than
  // a truncated 1.
  EXPECT_EQ(rig->GetInteger("Speed"), 0);
  EXPECT_FALSE(rig->GetBool("Speed"));
  EXPECT_TRUE(rig->IsTriggerSet("Hit"));
  rig->ResetTrigger("Hit");
  EXPECT_FALSE(rig->IsTriggerSet("Hit"));
}

}  // namespace
