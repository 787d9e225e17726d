// Drives a number or a vector through a getter and a setter: positions, scales, counters.
#pragma once
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Math.hpp"
#include "engine/tween/TweenDriver.hpp"

namespace engine {

template <class V>
class ValueDriver : public TweenDriver {
 public:
  ValueDriver(std::function<V()> get, std::function<void(V)> set, V end)
      : get_(std::move(get)), set_(std::move(set)), target_(end), end_(end) {}

  void Capture(bool relative) override {
    start_ = get_();
    end_ = relative ? start_ + target_ : target_;
  }
  void Apply(float k) override { set_(k == 1.f ? end_ : Lerp(k)); }
  float Distance() const override { return Span(end_ - start_); }

 protected:
  V Lerp(float k) const {
    if constexpr (std::is_same_v<V, int>) {
      // Counters can exceed float precision: interpolate in double and stay in range.
      double v = std::round(start_ + (static_cast<double>(end_) - start_) * k);
      return static_cast<int>(std::clamp(v, double{INT_MIN}, double{INT_MAX}));
    } else {
      return start_ + (end_ - start_) * k;
    }
  }
  static float Span(V d) {
    if constexpr (std::is_same_v<V, Vector3>) return d.magnitude();
    else return std::fabs(static_cast<float>(d));
  }

  std::function<V()> get_;
  std::function<void(V)> set_;
  V target_;
  V start_{};
  V end_;
};

}  // namespace engine
