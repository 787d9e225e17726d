/*
 * Animates the hero procedurally: each frame it reads the Animator's current animation number and
 * its time, and computes poses from them with pure functions. One pose moves the rig's own
 * transform, the others move the parts registered through Bind. Part poses are added to the rest
 * pose taken at binding, so parts should stand in their rest position when they are bound.
 */
#include "game/battle/PlayerRig.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/render/Animator.hpp"

namespace game {

namespace {

using Pose = PlayerRig::Pose;
using Part = PlayerRig::Part;

// A swing that rises to its peak and falls back within the period.
float Swing(float time, float period) { return std::sin(std::fmod(time, period) / period * 3.14159265f); }

// Angles are in degrees, and the sign mirrors the two arms where both move.
Pose ArmPose(int animation, bool right, float t) {
  switch (animation) {
    case 1: return {{}, (right ? 1.f : -1.f) * 35 * std::sin(t * 10)};
    case 3: return {{}, (right ? 1.f : -1.f) * 20};
    // Peaks mid-swing: at t = 0.25 of the 0.5 s period Swing is 1 and the arm is at -110.
    case 4: return {{}, right ? -110 * Swing(t, 0.5f) : 0.f};                // sword chop
    case 5: return {{-0.05f, 0.03f, 0}, right ? 0.f : -90.f};                  // bow held out
    case 6: return {{0, 0.05f, 0}, (right ? 1.f : -1.f) * -150 * Swing(t, 0.8f)};  // both raised
    // 900 degrees a second, a full turn every 0.4 s; fmod keeps the angle below 360.
    case 7: return {{}, right ? -std::fmod(t * 900, 360.f) : 20.f};           // whirl
    case 8: return {{0, 0.04f, 0}, right ? -60.f : -120.f};                    // aimed upward
    case 9: return {{0, 0.06f, 0}, (right ? 1.f : -1.f) * -170};               // arms overhead
    default: return {};
  }
}

}  // namespace

Pose PlayerRig::PoseOf(int animation, Part part, float t) {
  switch (part) {
    case Part::ArmLeft: return ArmPose(animation, false, t);
    case Part::ArmRight: return ArmPose(animation, true, t);
    case Part::LegLeft:
    case Part::LegRight: {
      const float sign = part == Part::LegLeft ? 1.f : -1.f;
      // Same frequency as the arms but the opposite sign on each side, so arm and leg swing
      // against each other.
      if (animation == 1) return {{}, sign * 30 * std::sin(t * 10)};
      if (animation == 9) return {{}, sign * 15};
      return {};
    }
    case Part::Head:
      if (animation == 3) return {{}, 12 * std::sin(t * 14)};  // dazed wobble
      if (animation == 0) return {{0, 0.01f * std::sin(t * 3), 0}, 0};
      return {};
    case Part::Body:
      if (animation == 0) return {{0, 0.008f * std::sin(t * 3), 0}, 0};
      return {};
    default: return {};
  }
}

Pose PlayerRig::RootPoseOf(int animation, float t) {
  switch (animation) {
    // fabs turns each full sine wave into two lifts, one per step.
    case 1: return {{0, 0.03f * std::fabs(std::sin(t * 10)), 0}, 0};
    case 2: return {{0, -0.25f, 0}, 90};  // lying on its back
    case 3: return {{}, 8 * std::sin(t * 14)};
    case 7: return {{}, -8};
    case 8: return {{}, 10};
    case 9: return {{0, 0.15f * Swing(t, 0.6f), 0}, 0};  // hop while casting
    default: return {};
  }
}

void PlayerRig::Bind(Part part, engine::Transform& transform) {
  // Keeps a raw pointer, so the transform must outlive its binding. Binding a part again replaces
  // its rest pose.
  parts_[static_cast<size_t>(part)] = {&transform, transform.localPosition, transform.localEulerZ};
}

void PlayerRig::Awake() { animator_ = gameObject().GetComponent<engine::Animator>(); }

void PlayerRig::Update() {
  if (!animator_) return;
  const int animation = animator_->currentAnimation();
  const float t = animator_->animationTime();
  const Pose root = RootPoseOf(animation, t);
  // Written as absolute values, so a position given to the rig's own transform does not last.
  transform().localPosition = root.offset;
  transform().localEulerZ = root.euler;
  for (size_t i = 0; i < parts_.size(); ++i) {
    const Bound& bound = parts_[i];
    if (!bound.transform) continue;
    const Pose pose = PoseOf(animation, static_cast<Part>(i), t);
    // Starts from the rest pose each frame, so offsets never add up.
    bound.transform->localPosition = bound.rest + pose.offset;
    bound.transform->localEulerZ = bound.restEuler + pose.euler;
  }
}

}  // namespace game
