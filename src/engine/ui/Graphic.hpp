// Base of everything drawn on a canvas: a tint colour and whether pointer hits stop on it.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  // Makes sure the object has a RectTransform.
  void Awake() override;
  RectTransform& rectTransform() const;
};

}  // namespace engine
