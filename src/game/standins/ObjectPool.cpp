#include "game/battle/ObjectPool.hpp"

#include "engine/resources/Resources.hpp"

namespace game {

void ObjectPool::Awake() { Instance = this; }

void ObjectPool::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

engine::GameObject* ObjectPool::GetObject(const std::string& name, PoolList& poolList, bool ui) {
  for (auto& entry : poolList)
    if (entry && entry->name == name && !entry->activeSelf()) return entry.get();
  engine::Transform* parent = ui && uiContainer ? &uiContainer->transform() : &transform();
  // Names without a template (no content yet) still get an empty object, so callers can place it.
  engine::GameObject* copy = engine::Resources::Has(name) ? engine::Resources::Instantiate(name, parent)
                                                          : engine::GameObject::New(name, parent);
  copy->name = name;
  copy->SetActive(false);
  poolList.emplace_back(copy);
  return copy;
}

}  // namespace game
