/*
 * Builds the game objects behind projectile and tap-effect names. Install registers two name
 * patterns, each pairing a test (IsEffect or IsClick) with the shared builder Make, which then
 * asks IsClick again to choose the trigger size and the hit colour. The object's name doubles as
 * its sprite name, so the art must answer to the same spelling.
 */
#include "game/content/EffectTemplates.hpp"

#include <array>

#include "engine/core/GameObject.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "game/battle/EffectController.hpp"
#include "game/battle/PoolUse.hpp"
#include "game/content/BattleLayers.hpp"
#include "game/content/PixelArt.hpp"
#include "game/content/SpriteName.hpp"
#include "game/core/GameConstants.hpp"

namespace game {

bool EffectTemplates::IsEffect(std::string_view name) {
  // The name must parse as a pair with no text left over and must also be known to PixelArt, so a
  // well-formed pair without art is refused.
  return name.starts_with("Effect_") && SpriteName::PrefixedPair(name, "Effect_") &&
         SpriteName::PrefixedPair(name, "Effect_")->rest.empty() && PixelArt::Knows(name);
}

bool EffectTemplates::IsClick(std::string_view name) {
  auto n = SpriteName::PrefixedNumber(name, "Click");
  return n && *n >= 1 && *n <= 5;
}

engine::Color EffectTemplates::ElementOf(std::string_view name) {
  auto pair = SpriteName::PrefixedPair(name, "Effect_");
  if (!pair) return GameConstants::color_white;
  // Staffs carry the element of their gem; the other families one each.
  static constexpr std::array<engine::Color, 4> kStaffs{GameConstants::color_ice, GameConstants::color_yellow,
                                                        GameConstants::color_green, GameConstants::color_orange};
  switch (pair->first) {
    case 1: return GameConstants::color_orange;
    case 2: return GameConstants::color_ice;
    case 3: return GameConstants::color_yellow;
    // The gem colours repeat every four looks: look 4 gives index 0 (ice), look 5 gives index 1
    // (yellow).
    case 4: return kStaffs[static_cast<size_t>(pair->second) % kStaffs.size()];
    // Family 0, the bare-handed slash, ends up here.
    default: return GameConstants::color_green;
  }
}

engine::GameObject* EffectTemplates::Make(const std::string& name, engine::Transform* parent) {
  engine::GameObject* shot = engine::GameObject::New(name, parent);
  shot->tag = "Finish";
  shot->layer = BattleLayers::Shot;
  auto* r = shot->AddComponent<engine::SpriteRenderer>();
  r->sprite = name;
  r->sortingOrder = 50;
  auto* body = shot->AddComponent<engine::Rigidbody2D>();
  // With no gravity and no rotation from physics, the shot's path and its drawn direction are left
  // to the code that moves it.
  body->gravityScale = 0;
  body->freezeRotation = true;
  auto* trigger = shot->AddComponent<engine::CircleCollider2D>();
  trigger->isTrigger = true;
  // Tap effects reach twice as far as projectiles.
  trigger->radius = IsClick(name) ? 0.6f : 0.3f;
  shot->AddComponent<EffectController>()->color = IsClick(name) ? GameConstants::color_white : ElementOf(name);
  PoolUse::Of(*shot);
  return shot;
}

void EffectTemplates::Install() {
  engine::Resources::RegisterPattern("Effect_<family>_<look>", &IsEffect, &Make);
  engine::Resources::RegisterPattern("Click<1..5>", &IsClick, &Make);
}

}  // namespace game
