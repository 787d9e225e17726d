// The game's one pixel-art palette: a dark outline, white and ten three-step colour ramps.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

using Rgba = uint32_t;  // 0xAARRGGBB

// A colour ramp from shadow to highlight.
struct Ramp {
  Rgba dark, mid, light;
};

enum class RampId { Shadow, Skin, Steel, Wood, Gold, Slime, Bone, Fire, Ice, Poison, Count };

class Palette {
 public:
  static constexpr Rgba kClear = 0x00000000;
  static constexpr Rgba kOutline = 0xFF1B1420;
  static constexpr Rgba kWhite = 0xFFFFFFFF;

  static const Ramp& Get(RampId id);
  // Every colour of the palette, opaque, for checks that art stays on it.
  static const std::vector<Rgba>& All();
  // The same colour with another alpha (0..255), for glows and shadows.
  static constexpr Rgba WithAlpha(Rgba c, uint32_t alpha) { return (c & 0x00FFFFFF) | (alpha << 24); }
};

}  // namespace game
