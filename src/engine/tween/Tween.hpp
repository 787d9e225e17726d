// A handle to one tween, for its options (chained) and to kill or restart it; inert once it is gone.
#pragma once
#include <functional>
#include <memory>

#include "engine/tween/TweenCore.hpp"

namespace engine {

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

  // Options take effect when set before the tween's first update (start value, speed, relative).
  Tween& SetEase(Ease ease);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  Tween& SetSpeedBased(bool on = true);
  Tween& SetAutoKill(bool on);
  Tween& SetRelative(bool on = true);
  Tween& SetUpdate(bool unscaledTime);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnStepComplete(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);

  // complete: jump to the end value and run OnComplete first.
  void Kill(bool complete = false);
  void Restart();
  bool IsActive() const;
  bool IsPlaying() const;

 private:
  std::shared_ptr<TweenCore> Live() const;
  std::weak_ptr<TweenCore> core_;
};

}  // namespace engine
