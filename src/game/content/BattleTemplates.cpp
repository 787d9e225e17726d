/*
 * Turns template names into battle objects built in code. Install registers a factory under each
 * name, or under a pattern for the monsters, and the resource system calls it with the requested
 * name and a parent. The name carries information into the factory: it becomes a monster's sprite
 * and decides between the plain and the boss HP bar. Install ends by testing the monster names the
 * battle can ask for against the registrations just made.
 */
#include "game/content/BattleTemplates.hpp"

#include <array>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UI.hpp"
#include "game/battle/BloodTextUp.hpp"
#include "game/battle/Monster.hpp"
#include "game/battle/MonsterGenerator.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/battle/UIFollow.hpp"
#include "game/content/BattleLayers.hpp"
#include "game/content/HpBarSlider.hpp"
#include "game/content/SpriteName.hpp"
#include "game/core/MainData.hpp"

namespace game {

using engine::GameObject;

namespace {

constexpr std::array<std::string_view, 4> kBeasts{"monster3", "monster7", "monster15", "monster16"};
// Floor mod 198 gives 0 to 197 and the next number reaches 198, so "m0" to "m198" are needed.
constexpr int kFloorKinds = 198;  // a floor uses "m" + floor mod 198 and the next number

// Fits the factory signature that Register takes, so a template made of one component needs no
// function of its own.
template <class T>
GameObject* With(const std::string& name, engine::Transform* parent) {
  GameObject* object = GameObject::New(name, parent);
  object->AddComponent<T>();
  return object;
}

// The cast is unchecked: pass only objects made by engine::UI::NewObject, whose transform is a
// RectTransform.
engine::RectTransform& Rect(GameObject& object) { return static_cast<engine::RectTransform&>(object.transform()); }

}  // namespace

bool BattleTemplates::IsMonster(std::string_view name) {
  for (auto beast : kBeasts)
    if (name == beast) return true;
  // The beasts also start with "m", but what follows is not a number, so they need the list above.
  auto n = SpriteName::PrefixedNumber(name, "m");
  return n && *n < static_cast<int>(MainData::kTjLength);
}

std::vector<std::string> BattleTemplates::MonsterNames() {
  std::vector<std::string> names;
  // The bound is inclusive because of the "next number" on the last floor kind; 199 numbered names
  // and 4 beasts make 203.
  for (int n = 0; n <= kFloorKinds; ++n) names.push_back("m" + std::to_string(n));
  for (auto beast : kBeasts) names.emplace_back(beast);
  return names;
}

std::vector<std::string> BattleTemplates::CheckMonsterNames(const std::vector<std::string>& names) {
  std::vector<std::string> bad;
  // A name must satisfy the rule and also resolve to a registered template, so calling this before
  // the registrations would report every name.
  for (const auto& name : names)
    if (!IsMonster(name) || !engine::Resources::Has(name)) {
      engine::Log::Error("content: monster template \"{}\" is not \"m\" and a handbook number below {}", name,
                         MainData::kTjLength);
      bad.push_back(name);
    }
  return bad;
}

GameObject* BattleTemplates::MakeMonster(const std::string& name, engine::Transform* parent) {
  GameObject* root = GameObject::New(name, parent);
  // Built inactive: the pool hands it out and the spawner activates it once it is placed.
  root->SetActive(false);
  root->layer = BattleLayers::Monster;
  root->transform().localScale = {0.6f, 0.6f, 0.6f};
  auto* sprite = root->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = name;
  sprite->sortingOrder = 5;
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  // No gravity and no rotation: the body takes part in trigger contacts without falling or tipping
  // over.
  body->gravityScale = 0;
  body->freezeRotation = true;
  auto* trigger = root->AddComponent<engine::BoxCollider2D>();
  trigger->isTrigger = true;
  trigger->size = {0.9f, 0.9f};
  root->AddComponent<Monster>();
  return root;
}

GameObject* BattleTemplates::MakeHpBar(const std::string& name, engine::Transform* parent) {
  bool boss = name == "BossHpBar";
  GameObject* root = engine::UI::NewObject(name, parent);
  // The size has to be set before the slider is added, because the slider takes its own size from
  // sizeDelta.
  Rect(*root).SetSize(boss ? engine::Vector2{160, 20} : engine::Vector2{70, 10});
  auto* follow = root->AddComponent<UIFollow>();
  follow->hp_slider = AddHpSlider(*root, Rect(*root).sizeDelta, boss ? 110 : 60, "ui/bar_hp");
  if (boss) {
    GameObject* light = engine::UI::NewObject("light", &root->transform());
    Rect(*light).SetSize({24, 24});
    Rect(*light).SetAnchoredPosition({-96, 110});
    follow->light = light->AddComponent<engine::Image>();
    // The light is decoration, so it must not catch presses meant for what lies beneath it.
    follow->light->raycastTarget = false;
  }
  return root;
}

GameObject* BattleTemplates::MakeBloodText(const std::string& name, engine::Transform* parent) {
  GameObject* root = engine::UI::NewObject(name, parent);
  Rect(*root).SetSize({400, 120});
  auto* label = root->AddComponent<engine::Text>();
  label->fontSize = 100;
  label->wrap = false;
  root->AddComponent<BloodTextUp>()->text = label;
  return root;
}

bool BattleTemplates::Install() {
  BattleLayers::Install();
  engine::Resources::Register("ObjectPool", With<ObjectPool>);
  engine::Resources::Register("PlayerGenerator", With<PlayerGenerator>);
  engine::Resources::Register("MonsterGenerator", With<MonsterGenerator>);
  engine::Resources::RegisterPattern("m<0..219>, monster3/7/15/16", &IsMonster, &MakeMonster);
  engine::Resources::Register("MonsterHpBar", &MakeHpBar);
  engine::Resources::Register("BossHpBar", &MakeHpBar);
  engine::Resources::Register("BloodText", &MakeBloodText);
  // Has to stay last, since the check looks the names up among the templates registered above.
  return CheckMonsterNames(MonsterNames()).empty();
}

}  // namespace game
