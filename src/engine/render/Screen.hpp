// The size of the drawing surface in pixels; the window backend updates it on resize.
#pragma once

namespace engine {

struct Screen {
  static inline int width = 1080;
  static inline int height = 1920;
};

}  // namespace engine
