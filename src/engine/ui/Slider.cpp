/*
 * Keeps a float within the slider's range and turns it into the fill's right anchor; writes to the
 * value refresh the fill at once, while changing the limits needs UpdateFill.
 */
#include "engine/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

Slider::Value& Slider::Value::operator=(float v) {
  // The inner max keeps clamp's bounds ordered: limits 5 and 2 give 5.
  value_ = std::isnan(v) ? owner_.minValue : std::clamp(v, owner_.minValue, std::max(owner_.minValue, owner_.maxValue));
  owner_.UpdateFill();
  return *this;
}

Slider::Value::operator float() const {
  // Clamped again because the public limits may have changed since the write.
  return std::clamp(value_, owner_.minValue, std::max(owner_.minValue, owner_.maxValue));
}

float Slider::normalizedValue() const {
  float span = maxValue - minValue;
  // With limits 10 and 30, 15 gives 0.25; an empty or reversed range gives 0.
  return span > 0 ? (static_cast<float>(value) - minValue) / span : 0.f;
}

void Slider::UpdateFill() {
  if (!fillRect)
    if (auto* t = transform().FindDeep("Fill")) fillRect = AddRect(&t->gameObject());
  if (!fillRect) return;
  fillRect->SetAnchors({0, fillRect->anchorMin.y}, {normalizedValue(), fillRect->anchorMax.y});
}

}  // namespace engine
