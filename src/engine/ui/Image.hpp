// A sprite drawn in its rect, tinted, optionally cut down to a fill amount (bars, cooldown masks).
#pragma once
#include <memory>
#include <string>

#include "engine/render/Material.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

class Image : public Graphic {
 public:
  static constexpr const char* kTypeName = "Image";
  enum class FillMethod { None, Horizontal, Vertical, Radial360 };

  std::string sprite;  // sprite name; empty draws a plain rectangle of the colour
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::None;
  // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial360: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  std::shared_ptr<Material> material;  // none: the default sprite material
  bool preserveAspect = false;

  // fillAmount limited to 0..1 (0 for NaN), as drawn.
  float fill() const;
};

}  // namespace engine
