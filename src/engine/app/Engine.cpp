/*
 * Advances one scene and its registered systems, frame by frame. Each frame first moves the shared
 * clock, then runs the fixed steps that are due, input, the scene's own passes and the late
 * updates, and frees destroyed objects before the systems end the frame.
 */
#include "engine/app/Engine.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/Time.hpp"

namespace engine {
namespace {
Engine* gEngine = nullptr;
}  // namespace

// The engine before this one is remembered and made current again by the destructor, so nested
// engines must be destroyed in reverse order.
Engine::Engine() : previous_(gEngine) {
  Time::Reset();
  gEngine = this;
}

Engine::~Engine() { gEngine = previous_; }

Engine& Engine::Current() { return *gEngine; }

void Engine::AddSystem(EngineSystem* system) { systems_.push_back(system); }

void Engine::RemoveSystem(EngineSystem* system) { std::erase(systems_, system); }

void Engine::Frame(float unscaledDelta) {
  Time::unscaledDeltaTime = unscaledDelta;
  Time::deltaTime = unscaledDelta * Time::timeScale;
  Time::unscaledTime += unscaledDelta;
  Time::time += Time::deltaTime;
  ++Time::frameCount;

  accumulator_ += Time::deltaTime;
  // The tolerance keeps rounding from pushing a due step into the next frame. With a fixed step of
  // 0.02 s, a 0.05 s frame runs two steps and carries 0.01 s over; a time scale of zero adds
  // nothing.
  while (accumulator_ >= Time::fixedDeltaTime - 1e-7) {
    accumulator_ -= Time::fixedDeltaTime;
    for (auto* s : systems_) s->FixedUpdate(Time::fixedDeltaTime);
  }
  for (auto* s : systems_) s->Input();
  scene_.RunStarts();
  scene_.RunUpdates();
  scene_.RunRoutines();
  scene_.RunInvokes();
  for (auto* s : systems_) s->LateUpdate(Time::deltaTime);
  scene_.FreeDestroyed();
  for (auto* s : systems_) s->EndFrame();
}

void Engine::Step(double seconds) {
  // Rounds to the nearest frame: 0.5 s gives 30 frames, 0.001 s gives none.
  auto frames = static_cast<long>(seconds / kStepFrame + 0.5);
  for (long i = 0; i < frames; ++i) Frame(kStepFrame);
}

void Engine::Fail(std::string why) {
  if (failure_.empty()) failure_ = std::move(why);
}

}  // namespace engine
