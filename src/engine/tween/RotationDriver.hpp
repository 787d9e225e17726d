// Drives an angle about z in degrees, the short way round or the full way (beyond 360).
#pragma once
#include "engine/tween/ValueDriver.hpp"

namespace engine {

enum class RotateMode {
  Fast,           // the shortest way to the end angle, never more than half a turn
  FastBeyond360,  // the whole way from the start angle to the end value: 0 to 720 turns twice
};

class RotationDriver : public ValueDriver<float> {
 public:
  RotationDriver(std::function<float()> get, std::function<void(float)> set, float end,
                 RotateMode mode)
      : ValueDriver(std::move(get), std::move(set), end), mode_(mode) {}

  // The start is read as an angle of 0..360, so a second spin to a far angle turns all the way again.
  void Capture(bool relative) override {
    start_ = std::fmod(get_(), 360.f);
    if (start_ < 0) start_ += 360.f;
    end_ = relative ? start_ + target_ : target_;
    if (mode_ == RotateMode::Fast) end_ = start_ + std::remainder(end_ - start_, 360.f);
  }

 private:
  RotateMode mode_;
};

}  // namespace engine
