#include "engine/tween/TweenManager.hpp"

#include <algorithm>
#include <array>

#include "engine/core/Time.hpp"

namespace engine {
namespace {
TweenManager* gManager = nullptr;
}  // namespace

TweenManager::TweenManager() : previous_(gManager) { gManager = this; }

TweenManager::~TweenManager() {
  if (gManager == this) gManager = previous_;
}

TweenManager* TweenManager::Current() { return gManager; }

Tween TweenManager::Add(std::shared_ptr<TweenCore> core, bool physicsStep) {
  Tween handle{core};
  (physicsStep ? physics_ : frame_).added.push_back(std::move(core));
  return handle;
}

void TweenManager::Kill(const std::function<bool(const TweenCore&)>& match, bool complete) {
  // Only the tweens there when it starts: OnComplete callbacks may start new ones, which join the
  // end of an `added` list (and may move it), while nothing leaves a lane before the lane runs.
  std::array<std::vector<std::shared_ptr<TweenCore>>*, 4> lists{&frame_.running, &frame_.added,
                                                                &physics_.running, &physics_.added};
  std::array<size_t, 4> sizes{};
  for (size_t l = 0; l < lists.size(); ++l) sizes[l] = lists[l]->size();
  for (size_t l = 0; l < lists.size(); ++l) {
    for (size_t i = 0; i < sizes[l]; ++i) {
      TweenCore* core = (*lists[l])[i].get();
      if (!core->active() || !match(*core)) continue;
      if (complete) core->Complete();
      else core->Kill();
    }
  }
}

size_t TweenManager::activeCount() const {
  size_t n = 0;
  for (const Lane* lane : {&frame_, &physics_}) {
    for (auto& c : lane->running) n += c->active();
    for (auto& c : lane->added) n += c->active();
  }
  return n;
}

void TweenManager::Lane::Run(float scaled, float unscaledDt) {
  running.insert(running.end(), added.begin(), added.end());
  added.clear();
  // By index: callbacks only ever append to `added`, so `running` stays put during the pass.
  for (size_t i = 0; i < running.size(); ++i) {
    TweenCore* core = running[i].get();
    core->Advance(core->unscaled ? unscaledDt : scaled);
  }
  std::erase_if(running, [](const auto& c) { return c->removable(); });
}

void TweenManager::FixedUpdate(float fixedDelta) { physics_.Run(fixedDelta, fixedDelta); }

void TweenManager::LateUpdate(float deltaTime) { frame_.Run(deltaTime, Time::unscaledDeltaTime); }

}  // namespace engine
