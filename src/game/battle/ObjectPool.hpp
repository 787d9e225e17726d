// Stand-in object pool: hands out pooled copies of templates by name until the battle field's pool lands.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class ObjectPool : public engine::Component {
 public:
  using PoolList = std::vector<engine::Ref<engine::GameObject>>;

  static inline ObjectPool* Instance = nullptr;

  PoolList pools, monsterPools, effectPools, textPools, goodPools, spinPools;
  engine::Ref<engine::GameObject> uiContainer;

  void Awake() override;
  void OnDestroy() override;

  // A free (inactive) object of that name from the list, or a new inactive copy of its template.
  engine::GameObject* GetObject(const std::string& name, PoolList& poolList, bool ui);
};

}  // namespace game
