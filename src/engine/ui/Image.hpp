// A sprite drawn in its rect, tinted, optionally cut down to a fill amount (bars, cooldown masks).
// A sprite with a border is drawn in nine slices (corners at a fixed size, edges and centre
// stretched), unless it keeps its aspect or shows a partial radial fill.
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
  bool preserveAspect = false;  // keeps the sprite's shape and never slices it
  // Size of a sliced sprite's border: 1 draws each border pixel 4 units of the rect wide, 2 draws it 8.
  float sliceScale = 1;

  // fillAmount limited to 0..1 (0 for NaN), as drawn.
  float fill() const;
};

}  // namespace engine
