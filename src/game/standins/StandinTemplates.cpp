/*
 * Registers builder functions under the battle field's template names; two of them add the
 * component that callers expect, the others give a bare object.
 */
#include "game/standins/StandinTemplates.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/resources/Resources.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/PlayerGenerator.hpp"

namespace game {

namespace {

engine::GameObject* Plain(const std::string& name, engine::Transform* parent) {
  return engine::GameObject::New(name, parent);
}

// Has the same signature as Plain once T is fixed, so both can be registered alike.
template <class T>
engine::GameObject* With(const std::string& name, engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::New(name, parent);
  object->AddComponent<T>();
  return object;
}

}  // namespace

void StandinTemplates::Install() {
  engine::Resources::Register("ObjectPool", With<ObjectPool>);
  engine::Resources::Register("PlayerGenerator", With<PlayerGenerator>);
  engine::Resources::Register("MonsterGenerator", Plain);
  engine::Resources::Register("MainMap", Plain);
}

}  // namespace game
