#include "engine/sdl/Letterbox.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Letterbox, FitsThePortraitCanvasAndMapsPointerPixels) {
  struct Case {
    int windowW, windowH;
    Letterbox expected;
  };
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}},     // exact shape
      {1000, 960, {230, 0, 540, 960}},  // wide: bars left and right
      {540, 1200, {0, 120, 540, 960}},  // tall: bars above and below
  };
  for (const auto& c : cases) {
    auto b = Letterbox::Fit(c.windowW, c.windowH);
    EXPECT_EQ(b.x, c.expected.x) << c.windowW << "x" << c.windowH;
    EXPECT_EQ(b.y, c.expected.y);
    EXPECT_EQ(b.width, c.expected.width);
    EXPECT_EQ(b.height, c.expected.height);
    EXPECT_FLOAT_EQ(b.scale(), 0.5f);
    // The canvas's top-left window pixel is the screen's top-left (0, height); its bottom-left is (0, 0).
    EXPECT_EQ(b.WindowToScreen(float(b.x), float(b.y)), Vector2(0, 960));
    EXPECT_EQ(b.WindowToScreen(float(b.x), float(b.y + b.height)), Vector2(0, 0));
  }
}

}  // namespace
}  // namespace engine
