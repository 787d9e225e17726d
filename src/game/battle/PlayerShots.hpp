// Shared steps of the hero's projectile patterns: take a pooled projectile with its hit budget,
// place and show it, and hide it when its move ends.
#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/tween/Tween.hpp"

namespace game::shots {

// Hits a weapon shot lasts: the controller's chuantou, 3 without one.
int Chuantou();
// The point at the radius from the centre along the angle in degrees, in the centre's plane.
engine::Vector3 OnCircle(engine::Vector3 centre, float radius, float degrees);

// A pooled projectile from effectPools (inactive), its hit budget set; null without a pool.
engine::GameObject* Take(const std::string& name, int durability);
// The same from spinPools, for the orbiting blades.
engine::GameObject* TakeSpin(const std::string& name, int durability);
// Local position, then active.
void Show(engine::GameObject& shot, engine::Vector3 localPosition);
// Hides the shot when the tween completes; kill first also stops its other tweens.
engine::Tween& HideOnComplete(engine::Tween& tween, engine::GameObject& shot, bool killFirst = false);
// An endless linear spin about z to the angle over the time, beyond 360.
engine::Tween Spin(engine::GameObject& shot, float angle, float seconds);
// Hides the shot after the delay unless it has been handed out again meanwhile.
void HideLater(engine::Component& owner, engine::GameObject& shot, float seconds);

}  // namespace game::shots
