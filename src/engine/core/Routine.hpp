// Routines: C++20 coroutines owned by a component and resumed by the scene's scheduler.
#pragma once
#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class Component;

// Shared between a running routine and the handles to it.
struct RoutineState {
  bool done = false;
  bool stopped = false;
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool running() const {
    auto s = state_.lock();
    return s && !s->done && !s->stopped;
  }
  explicit operator bool() const { return running(); }
  void Stop() {
    if (auto s = state_.lock()) s->stopped = true;
  }

 private:
  std::weak_ptr<RoutineState> state_;
};

class Routine {
 public:
  struct promise_type {
    std::function<bool()> ready;  // the pending wait; empty when the routine may run
    std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
    Component* owner = nullptr;
    std::weak_ptr<RoutineState> parent;  // set for a routine awaited by another
    bool hasParent = false;

    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() { state->done = true; }
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to the scheduler.
  Handle Release() {
    auto h = handle_;
    handle_ = {};
    return h;
  }
  // Awaiting a routine runs it as a child and resumes the parent when it has finished.
  bool await_ready() const noexcept { return !handle_; }
  void await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

// Awaitable waits.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) { h.promise().ready = condition; }
  void await_resume() const noexcept {}
};

// Waits the given scaled seconds of game time.
WaitUntil Wait(float seconds);
// Waits the given real seconds, whatever the time scale.
WaitUntil WaitRealtime(float seconds);
// Waits until the next frame's routine pass.
WaitUntil NextFrame();

}  // namespace engine
