/*
 * Sizes the window by its tighter side at a fixed aspect ratio, then centres it.
 */
#include "engine/sdl/WindowPlacement.hpp"

#include <algorithm>
#include <cmath>

#include "engine/sdl/Letterbox.hpp"

namespace engine {

WindowRect WindowPlacement::OnDisplay(const WindowRect& usable) {
  constexpr double kAspect = Letterbox::kCanvasWidth / Letterbox::kCanvasHeight;
  // At 9:16, a 1920 by 1080 area gives min(972, 3072), so 972 high and 547 wide.
  double height = std::min(usable.height * double{kFill}, usable.width * double{kFill} / kAspect);
  WindowRect r;
  r.height = std::max(1, static_cast<int>(std::lround(height)));
  r.width = std::max(1, static_cast<int>(std::lround(height * kAspect)));
  r.x = usable.x + (usable.width - r.width) / 2;
  r.y = usable.y + (usable.height - r.height) / 2;
  return r;
}

}  // namespace engine
