// Keeps reusable copies of templates in named lists: hands out a free copy by name or makes one,
// takes copies back by deactivation and finds the monster nearest to the hero.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class ObjectPool : public engine::Component {
 public:
  using PoolList = std::vector<engine::Ref<engine::GameObject>>;

  static inline ObjectPool* Instance = nullptr;

  PoolList pools, monsterPools, effectPools, textPools, goodPools, spinPools;
  engine::Ref<engine::GameObject> uiContainer;  // parent of pooled objects of the UI layer

  ~ObjectPool() override;
  void Awake() override;
  void OnDestroy() override;

  // A free (inactive) object of that name from the list, else a new inactive copy of its template,
  // parented to uiContainer (ui) or to the pool's object.
  engine::GameObject* GetObject(const std::string& name, PoolList& poolList, bool ui);
  // The same on spinPools; a new copy gets no parent.
  engine::GameObject* GetSpinObject(const std::string& name);
  // Returns obj to the pool by deactivating it.
  void SetObject(engine::GameObject* obj, PoolList& poolList);
  // Deactivates every active object of that name in the list.
  void SetObjects(const std::string& name, PoolList& poolList);
  // Removes every inactive object of that name from the list.
  void Clear(const std::string& name, PoolList& poolList);
  void Clear(engine::GameObject* obj, PoolList& poolList);
  // "monsterPools", "effectPools" or "spinPools": deactivates all of that list and starts it afresh.
  void ClearAll(const std::string& poolList);
  // The active monster nearest in x within distance; ties go to the earlier one.
  engine::GameObject* GetNearestObject(engine::Vector3 startPoint, float distance);

 private:
  engine::GameObject* MakeCopy(const std::string& name, engine::Transform* parent, PoolList& poolList);
  void EnsureUiContainer();
};

}  // namespace game
