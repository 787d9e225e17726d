// A bar showing a value between minValue and maxValue; the child "Fill" (or fillRect) is stretched
// from the left edge of its parent to the value's fraction.
#pragma once
#include "engine/core/Component.hpp"

namespace engine {

class RectTransform;

class Slider : public Component {
 public:
  static constexpr const char* kTypeName = "Slider";

  // Reads and writes like a float; a written value is limited to the range (NaN gives minValue).
  class Value {
   public:
    explicit Value(Slider& owner) : owner_(owner) {}
    Value& operator=(float v);
    Value& operator=(const Value& other) { return *this = static_cast<float>(other); }
    operator float() const;

   private:
    Slider& owner_;
    float value_ = 0;
  };

  float minValue = 0;
  float maxValue = 1;
  Value value{*this};
  RectTransform* fillRect = nullptr;  // found by the name "Fill" when not set

  // The value as a fraction of the range, 0..1.
  float normalizedValue() const;
  // Moves the fill to the value (after a fill child was added).
  void UpdateFill();
  void Start() override { UpdateFill(); }
};

}  // namespace engine
