#include "engine/sdl/WindowPlacement.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& o, const WindowRect& r) {
  return o << r.width << "x" << r.height << "+" << r.x << "+" << r.y;
}

namespace {

TEST(WindowPlacement, TakesTheLargestPortraitWindowThatFitsTheUsableAreaCentred) {
  struct Case {
    WindowRect usable, expected;
  };
  const Case cases[] = {
      {{0, 0, 1366, 768}, {488, 38, 389, 691}},      // a laptop: no longer cut off at the top
      {{0, 0, 1920, 1080}, {686, 54, 547, 972}},
      {{0, 0, 2560, 1440}, {915, 72, 729, 1296}},    // no postage stamp
      {{0, 27, 1920, 1053}, {693, 79, 533, 948}},    // under a top panel
      {{1920, 0, 1080, 1920}, {1974, 96, 972, 1728}},  // a portrait second screen, right of the first
      {{0, 0, 400, 1200}, {20, 280, 360, 640}},      // narrower than 9:16: the width decides
  };
  for (const auto& c : cases) {
    WindowRect r = WindowPlacement::OnDisplay(c.usable);
    EXPECT_EQ(r, c.expected) << "usable " << c.usable;
    EXPECT_GE(r.x, c.usable.x);
    EXPECT_GE(r.y, c.usable.y);
    EXPECT_LE(r.x + r.width, c.usable.x + c.usable.width);
    EXPECT_LE(r.y + r.height, c.usable.y + c.usable.height);
  }
}

}  // namespace
}  // namespace engine
