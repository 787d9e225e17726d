/*
 * Handles ownership of coroutine frames and the waits that suspend them. A Routine destroys its
 * frame unless Release has handed it to the scene, which then polls the promise's ready condition.
 */
#include "engine/core/Routine.hpp"

#include <exception>

#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("routine failed: {}", e.what());
  } catch (...) {
    Log::Error("routine failed");
  }
  state->done = true;
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::await_suspend(Handle parent) {
  auto child = Release();
  auto childState = child.promise().state;
  // Holds the child's state by shared pointer, since the child's frame may be freed before the
  // parent is polled.
  parent.promise().ready = [childState] { return childState->done || childState->stopped; };
  child.promise().parent = parent.promise().state;
  child.promise().hasParent = true;
  Scene::Current().AdoptRoutine(parent.promise().owner, child);
}

WaitUntil Wait(float seconds) {
  double due = Time::time + seconds;
  // The tiny slack keeps rounding in the summed clock from costing an extra frame.
  return {[due] { return Time::time >= due - 1e-9; }};
}

WaitUntil WaitRealtime(float seconds) {
  double due = Time::unscaledTime + seconds;
  return {[due] { return Time::unscaledTime >= due - 1e-9; }};
}

WaitUntil NextFrame() {
  int frame = Time::frameCount;
  return {[frame] { return Time::frameCount > frame; }};
}

}  // namespace engine
