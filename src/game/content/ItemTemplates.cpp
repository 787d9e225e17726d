/*
 * Turns item names into game objects that draw the sprite of the same name. Install registers a
 * test and a maker for each of two name patterns. The tests accept a name if it has the right
 * prefix, splits into its numbers and is known to PixelArt.
 */
#include "game/content/ItemTemplates.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "game/battle/PoolUse.hpp"
#include "game/content/PixelArt.hpp"
#include "game/content/SpriteName.hpp"

namespace game {

namespace {

// The object's name doubles as the sprite name, so a renamed template would also look for a
// different picture.
engine::GameObject* WithSprite(const std::string& name, engine::Transform* parent, int order) {
  engine::GameObject* object = engine::GameObject::New(name, parent);
  auto* r = object->AddComponent<engine::SpriteRenderer>();
  r->sprite = name;
  r->sortingOrder = order;
  return object;
}

}  // namespace

bool ItemTemplates::IsDrop(std::string_view name) {
  return name.starts_with("Good_") && SpriteName::PrefixedPair(name, "Good_") && PixelArt::Knows(name);
}

bool ItemTemplates::IsLook(std::string_view name) {
  return name.starts_with("Weapon_") && SpriteName::PrefixedPair(name, "Weapon_") && PixelArt::Knows(name);
}

engine::GameObject* ItemTemplates::MakeDrop(const std::string& name, engine::Transform* parent) {
  engine::GameObject* drop = WithSprite(name, parent, 40);
  // A 16-pixel icon is a whole unit wide: on the field a drop is drawn at about half the hero's
  // height, the spacing of a boss's row of drops.
  drop->transform().localScale = {kDropScale, kDropScale, 1};
  PoolUse::Of(*drop);
  return drop;
}

engine::GameObject* ItemTemplates::MakeLook(const std::string& name, engine::Transform* parent) {
  return WithSprite(name, parent, LookSorting(name));
}

// Most values lie one above the rig part they cover in HeroTemplates: body 5 and armour 6, hair 14
// and helmet 15, left arm 20 and left sleeve 21. The cloak look at -39 covers the plain cloak at
// -40, and the quiver at -38 lies over both.
int ItemTemplates::LookSorting(std::string_view name) {
  auto pair = SpriteName::PrefixedPair(name, "Weapon_");
  if (!pair) return 0;
  switch (pair->first) {
    case 6: return -38;  // the quiver hangs behind the back
    case 7:
      if (pair->rest == "_left") return 21;
      if (pair->rest == "_right") return -29;
      return 6;
    case 8: return 15;
    case 9: return 1;
    case 10: return -39;
    default: return 0;
  }
}

void ItemTemplates::Install() {
  engine::Resources::RegisterPattern("Good_<family>_<look>", &IsDrop, &MakeDrop);
  engine::Resources::RegisterPattern("Weapon_<family>_<look>[_left|_right]", &IsLook, &MakeLook);
}

}  // namespace game
