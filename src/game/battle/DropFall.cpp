/*
 * Finds where loot comes to rest on the hero's current map and tweens it down there. Start drops
 * any older tween, asks RestingPlace for the landing position and, when that lies lower, moves the
 * drop at free-fall pace. RestingPlace reads the map's ground boxes afresh on each call, so a
 * changed map needs no reset here.
 */
#include "game/battle/DropFall.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/battle/PlayerGenerator.hpp"

namespace game {

namespace {

// The solid boxes of the map the hero is on: the spawn-point group sits under "PlayerPoints",
// beside the map's "Ground".
const engine::Transform* Ground() {
  PlayerGenerator* heroes = PlayerGenerator::Instance;
  engine::GameObject* group = heroes ? heroes->mapPoints.get() : nullptr;
  const engine::Transform* points = group ? group->transform().parent() : nullptr;
  const engine::Transform* map = points ? points->parent() : nullptr;
  return map ? map->Find("Ground") : nullptr;
}

// How far the drop's drawn bottom edge lies below its position.
float DepthBelow(const engine::GameObject& drop) {
  const auto* renderer = drop.GetComponentInChildren<engine::SpriteRenderer>();
  const engine::SpriteImage* image = renderer ? engine::SpriteLibrary::Get(renderer->sprite) : nullptr;
  if (!image) return 0;
  // Pixels become world units: pivot 0.5, height 32, 16 pixels per unit and scale 1 give 1.
  return image->pivot.y * image->height / image->pixelsPerUnit * renderer->transform().lossyScale().y;
}

}  // namespace

std::optional<engine::Vector3> DropFall::RestingPlace(const engine::GameObject& drop) {
  const engine::Transform* ground = Ground();
  if (!ground) return std::nullopt;
  const engine::Vector3 at = drop.transform().position();
  const float bottom = at.y - DepthBelow(drop);
  std::optional<float> top;
  for (int i = 0; i < ground->childCount(); ++i) {
    const engine::Transform& piece = *ground->GetChild(i);
    const auto* box = piece.gameObject().GetComponent<engine::BoxCollider2D>();
    if (!box || box->isTrigger) continue;
    const engine::Vector3 scale = piece.lossyScale();
    const engine::Vector3 centre = piece.position();
    // A mirrored piece has a negative scale: the width needs its absolute value while the offset
    // keeps the sign. With size 4, offset 1, scale -1 and centre 10 the box spans 7 to 11.
    const float half = box->size.x * std::fabs(scale.x) / 2, cx = centre.x + box->offset.x * scale.x;
    const float boxTop = centre.y + (box->offset.y + box->size.y / 2) * scale.y;
    // The small tolerance keeps a floor the drop already rests on; tops higher than that, such as
    // a platform overhead, are passed over.
    if (std::fabs(at.x - cx) > half || boxTop > bottom + 1e-3f) continue;
    if (!top || boxTop > *top) top = boxTop;
  }
  if (!top) return std::nullopt;
  return engine::Vector3{at.x, at.y - (bottom - *top), at.z};
}

void DropFall::Start(engine::GameObject& drop) {
  engine::Tweens::Kill(drop.transform());  // a pooled drop may still carry its last fall
  const std::optional<engine::Vector3> rest = RestingPlace(drop);
  if (!rest) return;
  const float height = drop.transform().position().y - rest->y;
  if (height <= 0) return;
  // Free fall takes sqrt(2h/g), and the quadratic ease gives its constant acceleration: a height
  // of 1.2 takes about 0.49 s.
  engine::Tweens::MoveY(drop.transform(), rest->y, std::sqrt(2 * height / kGravity)).SetEase(engine::Ease::InQuad);
}

}  // namespace game
