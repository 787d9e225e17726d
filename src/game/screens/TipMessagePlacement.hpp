// Where the toast goes over open dialogs: the free band of the canvas nearest its own place that
// covers nothing they draw, else none of their controls and labels.
#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/ui/RectTransform.hpp"

namespace game::tip {

// Canvas rects of what a screen draws as laid out (a pop-in's scale and turned parts left
// out, so the toast does not move while a dialog grows or its wheel turns): every image and
// label, or only controls (buttons, inputs, sliders) and labels. Full-screen backdrops are left out.
std::vector<engine::Rect> DrawnRects(const engine::Transform& screen, bool controlsOnly);

// The centre height nearest `preferred` for a band of `size` centred on x 0 that lies on the
// canvas and keeps a margin from every rect; none when there is no such place.
std::optional<float> FreeHeight(const std::vector<engine::Rect>& rects, engine::Vector2 size, float preferred);

}  // namespace game::tip
