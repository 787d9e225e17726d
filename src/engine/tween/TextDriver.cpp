/*
 * Turns tween progress into a count of visible characters and writes the prefix for it.
 */
#include "engine/tween/TextDriver.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

TextDriver::TextDriver(std::function<void(const std::string&)> set, std::string text)
    : set_(std::move(set)), reveal_(std::move(text)) {}

// No count equals -1, so the next Apply writes even an empty prefix.
void TextDriver::Capture(bool) { shown_ = -1; }

void TextDriver::Apply(float k) {
  int total = reveal_.visibleLength();
  // Ten characters at 0.37 show 3.
  int count = k >= 1.f ? total : std::clamp(static_cast<int>(std::floor(k * total)), 0, total);
  if (count == shown_) return;
  shown_ = count;
  set_(reveal_.Prefix(count));
}

}  // namespace engine
