/*
 * Keeps named parameters in one container per kind and counts how long the current animation has
 * run. Parameters are just stored, except that a change to the integer named by driverParameter
 * goes on to Play, which resets the clock that Update advances.
 */
#include "engine/render/Animator.hpp"

#include "engine/core/Time.hpp"

namespace engine {
namespace {

template <class Map>
auto ValueOr(const Map& map, std::string_view name, typename Map::mapped_type fallback) {
  auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}

}  // namespace

void Animator::SetInteger(std::string_view name, int value) {
  // try_emplace leaves an existing value alone, so the old number can still be compared below.
  // Writing the same number again does not restart the animation, but a first write does, even of
  // 0.
  auto [it, added] = ints_.try_emplace(std::string(name), value);
  bool changed = added || it->second != value;
  it->second = value;
  if (changed && !driverParameter.empty() && name == driverParameter) Play(value);
}

int Animator::GetInteger(std::string_view name) const { return ValueOr(ints_, name, 0); }

void Animator::SetFloat(std::string_view name, float value) { floats_.insert_or_assign(std::string(name), value); }

float Animator::GetFloat(std::string_view name) const { return ValueOr(floats_, name, 0.f); }

void Animator::SetBool(std::string_view name, bool value) { bools_.insert_or_assign(std::string(name), value); }

bool Animator::GetBool(std::string_view name) const { return ValueOr(bools_, name, false); }

void Animator::SetTrigger(std::string_view name) { triggers_.emplace(name); }

void Animator::ResetTrigger(std::string_view name) {
  if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

bool Animator::IsTriggerSet(std::string_view name) const { return triggers_.contains(name); }

void Animator::Play(int animation) {
  current_ = animation;
  time_ = 0;
}

void Animator::Update() { time_ += Time::deltaTime * speed; }

}  // namespace engine
