/*
 * Hands out reusable objects by name and makes a copy of the template when no free one exists. The
 * active flag is the whole bookkeeping: an inactive entry is free, an active one is in use, and
 * deactivating an object returns it. Lists hold entries of many names, so each lookup compares
 * both name and flag.
 */
#include "game/battle/ObjectPool.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/resources/Resources.hpp"

namespace game {

using engine::GameObject;

// A scene torn down without OnDestroy must not leave the static pointing at freed memory.
ObjectPool::~ObjectPool() {
  if (Instance == this) Instance = nullptr;
}

void ObjectPool::Awake() { Instance = this; }

void ObjectPool::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ObjectPool::EnsureUiContainer() {
  if (uiContainer) return;
  GameObject* root = GameObject::Find("UIRoot");
  GameObject* container = GameObject::New("uiContainer");
  if (root) container->transform().SetParent(&root->transform(), true);
  container->transform().localPosition = {0, 0, 0};
  // Set after parenting, so position and scale are relative to UIRoot when there is one.
  container->transform().localScale = {1, 1, 1};
  // First child of the UI root, so every screen draws over the pooled UI objects.
  container->transform().SetAsFirstSibling();
  uiContainer = container;
}

GameObject* ObjectPool::MakeCopy(const std::string& name, engine::Transform* parent, PoolList& poolList) {
  GameObject* copy = engine::Resources::Instantiate(name);
  if (!copy) {
    engine::Log::Error("ObjectPool: no template \"{}\"", name);
    // A missing template still yields an empty object under the requested name, so callers get a
    // non-null result but may find none of the expected components on it.
    copy = GameObject::New(name);
  }
  // Lookups match on this name, so the copy must carry the name it was requested by or it would
  // never be reused.
  copy->name = name;
  if (parent) copy->transform().SetParent(parent, true);
  copy->SetActive(false);
  poolList.emplace_back(copy);
  return copy;
}

// The object comes back inactive and therefore still counts as free. The caller must activate it
// before asking for the same name again, or it gets the same object twice.
GameObject* ObjectPool::GetObject(const std::string& name, PoolList& poolList, bool ui) {
  for (auto& entry : poolList)
    if (entry && !entry->activeSelf() && entry->name == name) return entry.get();
  engine::Transform* parent = &transform();
  if (ui) {
    EnsureUiContainer();
    parent = &uiContainer->transform();
  }
  return MakeCopy(name, parent, poolList);
}

GameObject* ObjectPool::GetSpinObject(const std::string& name) {
  for (auto& entry : spinPools)
    if (entry && !entry->activeSelf() && entry->name == name) return entry.get();
  return MakeCopy(name, nullptr, spinPools);
}

void ObjectPool::SetObject(GameObject* obj, PoolList&) {
  if (obj) obj->SetActive(false);
}

void ObjectPool::SetObjects(const std::string& name, PoolList& poolList) {
  // Deactivating may run code that requests more objects of this list: walk a copy.
  PoolList snapshot = poolList;
  for (auto& entry : snapshot)
    if (entry && entry->activeSelf() && entry->name == name) entry->SetActive(false);
}

void ObjectPool::Clear(const std::string& name, PoolList& poolList) {
  std::erase_if(poolList, [&](const engine::Ref<GameObject>& entry) {
    if (!entry) return true;
    if (entry->activeSelf() || entry->name != name) return false;
    entry->SetActive(false);
    return true;
  });
}

void ObjectPool::Clear(GameObject* obj, PoolList& poolList) {
  std::erase_if(poolList, [&](const engine::Ref<GameObject>& entry) { return entry.get() == obj; });
}

void ObjectPool::ClearAll(const std::string& poolList) {
  PoolList* list = poolList == "monsterPools" ? &monsterPools
                   : poolList == "effectPools" ? &effectPools
                   : poolList == "spinPools"   ? &spinPools
                                               : nullptr;
  if (!list) return;
  // The list is emptied before anything is deactivated, so objects requested by code that runs
  // meanwhile land in the new list and do not disturb this loop.
  PoolList dropped = std::move(*list);
  *list = PoolList{};
  // The dropped copies are never handed out again: free them with their list.
  for (auto& entry : dropped)
    if (entry) {
      entry->SetActive(false);
      engine::Destroy(entry.get());
    }
}

GameObject* ObjectPool::GetNearestObject(engine::Vector3 startPoint, float distance) {
  GameObject* nearest = nullptr;
  float best = 0;
  for (auto& entry : monsterPools) {
    if (!entry || !entry->activeSelf()) continue;
    float d = std::fabs(startPoint.x - entry->transform().localPosition.x);
    if (d > distance) continue;
    // The strict comparison keeps the earlier entry on a tie. From x = 0 with distance 4, monsters
    // at 5, 3 and -3 give the one at 3.
    if (!nearest || d < best) {
      nearest = entry.get();
      best = d;
    }
  }
  return nearest;
}

}  // namespace game
