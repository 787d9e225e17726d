// Where the game's window opens: the largest portrait 9:16 window that fits the display's usable
// area with a margin, centred on it, so neither the top bar nor the tab bar falls off a small
// screen and a large screen does not get a postage stamp.
#pragma once

namespace engine {

struct WindowRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const WindowRect&) const = default;
};

struct WindowPlacement {
  // The share of the usable area's height (or width, for a narrow area) the window takes.
  static constexpr double kFill = 0.9;

  static WindowRect OnDisplay(const WindowRect& usable);
};

}  // namespace engine
