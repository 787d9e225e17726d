/*
 * Builds the hero as a tree of game objects, and the bar that shows his health. MakePlayer puts
 * the physics components and Player on the root, then hands that Player to BuildRig and BuildPets,
 * which create the child objects and store pointers to them in its fields, so Player has to be
 * added before either runs. The visible parts hang under a separate Rig object, whose PlayerRig is
 * given the transforms of the body, head, arms and legs.
 */
#include "game/content/HeroTemplates.hpp"

#include <array>

#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/UI.hpp"
#include "game/battle/Player.hpp"
#include "game/battle/PlayerRig.hpp"
#include "game/battle/UIFollow.hpp"
#include "game/content/EffectTemplates.hpp"
#include "game/content/ItemTemplates.hpp"
#include "game/content/HpBarSlider.hpp"

namespace game {

namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector3;

// A rig part: an object at a local position drawing a sprite at a sorting order.
GameObject* Part(const std::string& name, GameObject& parent, Vector3 at, const std::string& sprite, int order) {
  GameObject* part = GameObject::New(name, &parent.transform());
  part->transform().localPosition = at;
  if (!sprite.empty()) {
    auto* r = part->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    r->sortingOrder = order;
  }
  return part;
}

// An empty sprite name makes Part leave out the renderer, so a mount is a bare transform and the
// order 0 passed here has no effect.
GameObject* Mount(const std::string& name, GameObject& parent, Vector3 at) { return Part(name, parent, at, "", 0); }

// The sorting orders stack the rig from back to front: cloak -40, right arm -30, legs 0, body 5,
// head 12, eyes 13, hair 14, left arm 20. ItemTemplates::LookSorting places worn pieces in the
// gaps, such as armour at 6 just over the body, so a number changed here has to be checked there
// too.
void BuildRig(Player& hero, GameObject& root) {
  GameObject* rig = GameObject::New("Rig", &root.transform());
  rig->AddComponent<engine::Animator>();
  auto* pose = rig->AddComponent<PlayerRig>();

  GameObject* cloak = Part("P_Cloak", *rig, {0.05f, -0.06f, 0}, "hero/cloak", -40);
  GameObject* legL = Part("P_Leg_Left", *rig, {-0.07f, -0.3f, 0}, "hero/leg", 0);
  GameObject* legR = Part("P_Leg_Right", *rig, {0.07f, -0.3f, 0}, "hero/leg", 0);
  GameObject* body = Part("P_Body", *rig, {0, -0.1f, 0}, "hero/body", 5);
  GameObject* armR = Part("P_Body_Right", *rig, {0.15f, -0.09f, 0}, "hero/arm", -30);
  GameObject* armL = Part("P_Body_Left", *rig, {-0.15f, -0.09f, 0}, "hero/arm", 20);
  GameObject* head = Part("P_Head", *rig, {0, 0.17f, 0}, "hero/head", 12);
  // Eyes and hair are children of the head, so their positions are relative to it: 0.01 here plus
  // the head's 0.17 puts the eyes at 0.18 in the rig, and they follow when the head moves.
  GameObject* eye1 = Part("P_Eye1", *head, {-0.1f, 0.01f, 0}, "hero/eye", 13);
  GameObject* eye2 = Part("P_Eye2", *head, {-0.02f, 0.01f, 0}, "hero/eye", 13);
  GameObject* hair = Part("P_Hair", *head, {0.01f, 0.12f, 0}, "hero/hair", 14);

  hero.P_Cloak_SRenderer = cloak->GetComponent<SpriteRenderer>();
  hero.P_Face = head->GetComponent<SpriteRenderer>();
  hero.P_Eye1_SRenderer = eye1->GetComponent<SpriteRenderer>();
  hero.P_Eye2_SRenderer = eye2->GetComponent<SpriteRenderer>();
  hero.P_Hair = hair;
  hero.P_Body = body;
  hero.P_Body_Left = armL;
  hero.P_Body_Right = armR;
  hero.P_Leg_Left = legL;
  hero.P_Leg_Right = legR;
  hero.P_Weapon_Right = Mount("P_Weapon_Right", *armR, {0, -0.1f, 0});
  hero.P_Weapon_Left = Mount("P_Weapon_Left", *armL, {0, -0.1f, 0});
  hero.P_ArmorBody = Mount("P_ArmorBody", *body, {0, 0, 0});

  pose->Bind(PlayerRig::Part::Body, body->transform());
  pose->Bind(PlayerRig::Part::Head, head->transform());
  pose->Bind(PlayerRig::Part::ArmLeft, armL->transform());
  pose->Bind(PlayerRig::Part::ArmRight, armR->transform());
  pose->Bind(PlayerRig::Part::LegLeft, legL->transform());
  pose->Bind(PlayerRig::Part::LegRight, legR->transform());
}

void BuildPets(Player& hero, GameObject& root) {
  const std::array<Player::ObjectRef*, 8> pets{&hero.pet1, &hero.pet2, &hero.pet3, &hero.pet4,
                                               &hero.pet5, &hero.pet6, &hero.pet7, &hero.pet8};
  // The index counts from zero and the names from one: i = 0 makes "pet1" with sprite "pet/1" and
  // fills hero.pet1. The eight pets share one spot beside the hero and start inactive.
  for (size_t i = 0; i < pets.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    GameObject* pet = Part("pet" + n, root, {0.55f, -0.15f, 0}, "pet/" + n, 8);
    pet->SetActive(false);
    *pets[i] = pet;
  }
}

}  // namespace

GameObject* HeroTemplates::MakePlayer(const std::string& name, engine::Transform* parent) {
  GameObject* root = GameObject::New(name, parent);
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  body->freezeRotation = true;
  auto* feet = root->AddComponent<engine::BoxCollider2D>();
  // Centred 0.02 below the root, the box reaches from -0.42 to 0.38; the legs end near -0.39, just
  // above its lower edge.
  feet->size = {0.35f, 0.8f};
  feet->offset = {0, -0.02f};
  auto* hero = root->AddComponent<Player>();
  hero->playerRigidbody2D = body;
  hero->Halo = GameObject::New("Halo", &root->transform());
  hero->SpinBase = GameObject::New("SpinBase", &root->transform());
  BuildRig(*hero, *root);
  BuildPets(*hero, *root);
  return root;
}

GameObject* HeroTemplates::MakeHpBar(const std::string& name, engine::Transform* parent) {
  GameObject* root = engine::UI::NewObject(name, parent);
  static_cast<engine::RectTransform&>(root->transform()).SetSize({90, 14});
  auto* follow = root->AddComponent<UIFollow>();
  follow->hp_slider = AddHpSlider(*root, {90, 14}, 70, "ui/bar_hp");  // over the hero's head
  return root;
}

void HeroTemplates::Install() {
  engine::Resources::Register("player", &MakePlayer);
  engine::Resources::Register("PlayerHpBar", &MakeHpBar);
  ItemTemplates::Install();
  EffectTemplates::Install();
}

}  // namespace game
