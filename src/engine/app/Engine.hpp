// The main loop: one scene and the engine systems, advanced frame by frame (window or headless).
#pragma once
#include <string>
#include <vector>

#include "engine/core/EngineSystem.hpp"
#include "engine/core/Scene.hpp"

namespace engine {

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The frame length of Step and of headless runs.
  static constexpr float kStepFrame = 1.f / 60.f;

  static Engine& Current();

  Scene& scene() { return scene_; }
  // Systems run in the order they were added; the engine does not own them.
  void AddSystem(EngineSystem* system);
  void RemoveSystem(EngineSystem* system);
  // One frame of the given real seconds.
  void Frame(float unscaledDelta);
  // Frames of 1/60 s covering the given real seconds.
  void Step(double seconds);
  // The game cannot go on (a screen it needs cannot be built): the run ends after this frame and
  // the executable exits non-zero with the reason. The first reason stands.
  void Fail(std::string why);
  const std::string& failure() const { return failure_; }

 private:
  Scene scene_;
  std::vector<EngineSystem*> systems_;
  double accumulator_ = 0;
  Engine* previous_ = nullptr;
  std::string failure_;
};

}  // namespace engine
