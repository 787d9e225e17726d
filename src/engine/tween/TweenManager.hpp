// The tween system: advances frame tweens after the frame's callbacks and body tweens on the fixed step.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {

class TweenManager : public EngineSystem {
 public:
  TweenManager();
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The manager that new tweens join; null when there is none.
  static TweenManager* Current();

  // physicsStep: advanced on the fixed step by its own length, whatever the time scale.
  Tween Add(std::shared_ptr<TweenCore> core, bool physicsStep = false);
  // Kills every active tween that matches; complete: each jumps to its end and runs OnComplete.
  void Kill(const std::function<bool(const TweenCore&)>& match, bool complete);
  size_t activeCount() const;

  void FixedUpdate(float fixedDelta) override;
  void LateUpdate(float deltaTime) override;

 private:
  // Tweens advanced together; those added while the lane runs wait for its next run.
  struct Lane {
    std::vector<std::shared_ptr<TweenCore>> running, added;
    void Run(float scaled, float unscaled);
  };
  Lane frame_, physics_;
  TweenManager* previous_ = nullptr;
};

}  // namespace engine
