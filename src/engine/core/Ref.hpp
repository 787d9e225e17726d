// A handle to an object or component that knows when its object is gone.
#pragma once
#include <memory>

namespace engine {

class GameObject;

// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct Lifeline {
  GameObject* object = nullptr;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target);  // defined in GameObject.hpp, which knows how to reach the lifeline
  Ref(T* target, std::shared_ptr<Lifeline> life) : target_(target), life_(std::move(life)) {}

  T* get() const { return life_ && life_->object ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  void Reset() { target_ = nullptr; life_.reset(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<Lifeline> life_;
};

}  // namespace engine
