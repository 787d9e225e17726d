// One running tween: its options, its clock through delay and loops, and its callbacks.
#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.hpp"
#include "engine/tween/Easing.hpp"
#include "engine/tween/TweenDriver.hpp"

namespace engine {

enum class LoopType {
  Restart,  // each loop starts again from the start value
  Yoyo,     // every second loop plays backwards, from the end back to the start
};

// What a tween drives on its object, so that Kill can pick the transform's or the body's tweens.
enum class TweenTarget { Transform, Body, Value };

class TweenCore {
 public:
  // key: the driven body or value owner; life: the object the tween dies with.
  TweenCore(std::unique_ptr<TweenDriver> driver, float duration, TweenTarget target,
            const void* key, std::shared_ptr<Lifeline> life);

  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1: without end
  LoopType loopType = LoopType::Restart;
  float delay = 0;
  bool speedBased = false;  // the duration given is units per second
  bool autoKill = true;     // removed once finished; otherwise kept for Restart
  bool unscaled = false;    // advances in real time, whatever the time scale
  bool relative = false;    // the end value is an offset from the start
  std::function<void()> onComplete, onStepComplete, onUpdate;

  TweenTarget target() const { return target_; }
  const void* key() const { return key_; }
  const Lifeline* life() const { return life_.get(); }
  bool targetAlive() const { return life_ && life_->object; }
  // Not killed and its target still there; a finished tween kept by autoKill off stays active.
  bool active() const { return !killed_ && targetAlive(); }
  bool playing() const { return active() && !finished_; }
  bool removable() const { return !active() || (finished_ && autoKill); }

  void Advance(float dt);
  // Jumps to the value at the end of the last loop and runs OnComplete, then dies.
  void Complete();
  void Kill() { killed_ = true; }
  // Plays again from the start value captured at the first start, delay included.
  void Restart();

 private:
  void Begin();
  bool RunLoopEnds();
  void ApplyAt(float t);
  bool Call(const std::function<void()>& fn);

  std::unique_ptr<TweenDriver> driver_;
  float duration_;
  TweenTarget target_;
  const void* key_;
  std::shared_ptr<Lifeline> life_;
  bool started_ = false;
  bool finished_ = false;
  bool killed_ = false;
  float delayLeft_ = -1;  // set from delay at the first advance
  float elapsed_ = 0;     // within the current loop
  int loopsDone_ = 0;
};

}  // namespace engine
