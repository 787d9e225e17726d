// A service that the main loop drives at fixed points of every frame (physics, tweens, input...).
#pragma once

namespace engine {

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void FixedUpdate(float /*fixedDelta*/) {}  // each fixed step of scaled time
  virtual void Input() {}                            // after the fixed steps, before Update
  virtual void LateUpdate(float /*deltaTime*/) {}    // after routines and delayed callbacks
  virtual void EndFrame() {}                         // after destroyed objects are freed
};

}  // namespace engine
