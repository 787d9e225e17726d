// Poses the hero's layered parts for the animation its Animator plays, so that idle, run, die,
// stun and the six attacks each read differently.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class PlayerRig : public engine::Component {
 public:
  enum class Part { Body, Head, ArmLeft, ArmRight, LegLeft, LegRight, Count };

  // Remembers a part's rest pose; the rig moves it relative to that.
  void Bind(Part part, engine::Transform& transform);
  void Awake() override;
  void Update() override;

  // The offset and turn of a part at a time into an animation.
  struct Pose {
    engine::Vector3 offset{};
    float euler = 0;
  };
  static Pose PoseOf(int animation, Part part, float time);
  // The turn and lift of the whole rig.
  static Pose RootPoseOf(int animation, float time);

 private:
  struct Bound {
    engine::Transform* transform = nullptr;
    engine::Vector3 rest{};
    float restEuler = 0;
  };
  std::vector<Bound> parts_{static_cast<size_t>(Part::Count)};
  engine::Ref<engine::Animator> animator_;
};

}  // namespace game
