#include "engine/tween/TweenCore.hpp"

namespace engine {

TweenCore::TweenCore(std::unique_ptr<TweenDriver> driver, float duration, TweenTarget target,
                     const void* key, std::shared_ptr<Lifeline> life)
    : driver_(std::move(driver)),
      duration_(duration),
      target_(target),
      key_(key),
      life_(std::move(life)) {}

void TweenCore::Begin() {
  started_ = true;
  driver_->Capture(relative);
  if (speedBased) duration_ = duration_ > 0 ? driver_->Distance() / duration_ : 0;
  if (!(duration_ > 0)) duration_ = 0;
}

void TweenCore::Advance(float dt) {
  if (!playing()) return;
  if (delayLeft_ < 0) delayLeft_ = delay;
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return;
    dt = -delayLeft_;
    delayLeft_ = 0;
  }
  if (!started_) Begin();
  elapsed_ += dt;
  if (!RunLoopEnds()) return;
  ApplyAt(elapsed_ / duration_);
  Call(onUpdate);
}

// Finishes every loop the clock has passed; false when the tween stopped (done, killed, target gone)
// or an endless zero-length tween has had its one loop for this update.
bool TweenCore::RunLoopEnds() {
  while (duration_ == 0 || elapsed_ >= duration_) {
    elapsed_ = duration_ > 0 ? elapsed_ - duration_ : 0;
    ApplyAt(1);
    ++loopsDone_;
    if (!Call(onUpdate) || !Call(onStepComplete)) return false;
    if (loops >= 0 && loopsDone_ >= loops) {
      finished_ = true;
      Call(onComplete);
      return false;
    }
    if (duration_ == 0) return false;
  }
  return true;
}

// t is the linear progress of the current loop; yoyo loops with an odd index run backwards.
void TweenCore::ApplyAt(float t) {
  bool backwards = loopType == LoopType::Yoyo && loopsDone_ % 2 == 1;
  driver_->Apply(Easing::Evaluate(ease, backwards ? 1 - t : t));
}

// Runs a callback on a copy (it may replace itself) and tells whether the tween goes on.
bool TweenCore::Call(const std::function<void()>& fn) {
  if (fn) {
    auto copy = fn;
    copy();
  }
  return active();
}

void TweenCore::Complete() {
  if (!playing()) {
    killed_ = true;
    return;
  }
  if (!started_) Begin();
  bool endsBackwards = loops > 0 && loopType == LoopType::Yoyo && loops % 2 == 0;
  driver_->Apply(endsBackwards ? 0.f : 1.f);
  finished_ = true;
  killed_ = true;
  Call(onComplete);
}

void TweenCore::Restart() {
  if (!active()) return;
  finished_ = false;
  loopsDone_ = 0;
  elapsed_ = 0;
  delayLeft_ = delay;
  if (started_) ApplyAt(0);
}

}  // namespace engine
