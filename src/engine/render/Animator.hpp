// Named parameters that drive a sprite rig, and the animation number it is playing.
#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"

namespace engine {

class Animator : public Component {
 public:
  // The integer parameter whose changes select the animation; empty when none does.
  std::string driverParameter;
  float speed = 1;  // scales how fast animationTime runs

  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  // Starts the animation from its beginning.
  void Play(int animation);
  int currentAnimation() const { return current_; }
  // Scaled seconds since the current animation started, times speed.
  float animationTime() const { return time_; }

  void Update() override;

 private:
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, bool, std::less<>> bools_;
  std::set<std::string, std::less<>> triggers_;
  int current_ = 0;
  float time_ = 0;
};

}  // namespace engine
