// Easing curves for tweens: map a loop's linear progress 0..1 to the eased progress.
#pragma once

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

struct Easing {
  // Eased progress for t in 0..1; exactly 0 at t <= 0 and 1 at t >= 1 (back and elastic overshoot between).
  static float Evaluate(Ease ease, float t);
};

}  // namespace engine
