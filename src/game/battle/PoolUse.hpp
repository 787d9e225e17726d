// Counts the activations of a pooled object, so that a late callback can tell whether the object
// it was scheduled for has since been handed out again.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class PoolUse : public engine::Component {
 public:
  int use = 0;
  void OnEnable() override { ++use; }

  // The object's counter, added on first need.
  static PoolUse& Of(engine::GameObject& object);

  // One use of one pooled object: still current while the object lives, is active and has not
  // been activated again since.
  class Ticket {
   public:
    Ticket() = default;
    explicit Ticket(engine::GameObject& object);
    bool Current() const;
    engine::GameObject* object() const { return object_.get(); }

   private:
    engine::Ref<engine::GameObject> object_;
    int use_ = 0;
  };
};

}  // namespace game
