/*
 * Kills the tweens on the object's transform when the component is disabled.
 */
#include "game/battle/EffectController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Tweens.hpp"

namespace game {

void EffectController::OnDisable() { engine::Tweens::Kill(transform()); }

}  // namespace game
