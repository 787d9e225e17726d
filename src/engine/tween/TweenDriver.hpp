// What a tween animates: reads its start when the tween begins and writes the value at a progress.
#pragma once

namespace engine {

class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  // Reads the start value; relative: the end given is an offset from that start.
  virtual void Capture(bool relative) = 0;
  // Writes the value at eased progress k (0 = start, 1 = end; may overshoot for back curves).
  virtual void Apply(float k) = 0;
  // How far the tween goes, for speed-based durations (units, degrees or characters).
  virtual float Distance() const = 0;
};

}  // namespace engine
