// A list of callbacks fired together (a button's onClick).
#pragma once
#include <functional>
#include <vector>

namespace engine {

class UIEvent {
 public:
  void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
  void RemoveAllListeners() { listeners_.clear(); }
  // Calls the listeners present when it starts; a listener may add or remove listeners meanwhile.
  void Invoke() {
    auto current = listeners_;
    for (auto& fn : current)
      if (fn) fn();
  }
  bool empty() const { return listeners_.empty(); }

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
