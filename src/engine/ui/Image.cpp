/*
 * Tests for NaN before clamping, because std::clamp would return it unchanged.
 */
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float Image::fill() const { return std::isnan(fillAmount) ? 0.f : std::clamp(fillAmount, 0.f, 1.f); }

}  // namespace engine
