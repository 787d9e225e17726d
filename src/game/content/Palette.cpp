#include "game/content/Palette.hpp"

#include <array>

namespace game {

namespace {

constexpr std::array<Ramp, static_cast<size_t>(RampId::Count)> kRamps{{
    {0xFF2E2638, 0xFF4B4257, 0xFF756A85},  // shadow
    {0xFFA8603F, 0xFFE09A6E, 0xFFF6CFA5},  // skin
    {0xFF4F5B70, 0xFF8D9AAE, 0xFFD3DCE6},  // steel
    {0xFF5A3320, 0xFF8E5630, 0xFFC08448},  // wood and leather
    {0xFFA4661A, 0xFFE8B22E, 0xFFFFEB84},  // gold
    {0xFF2F6B2E, 0xFF58A83C, 0xFFA5DE5A},  // slime green
    {0xFF9C8C6E, 0xFFD8C9A2, 0xFFF4EBD0},  // bone and parchment
    {0xFFA32A1E, 0xFFE8602A, 0xFFFFB648},  // fire and blood
    {0xFF2A5C9E, 0xFF4AA0D8, 0xFFA8E4F4},  // ice and water
    {0xFF5A2A78, 0xFF8E48B0, 0xFFC690E0},  // poison and magic
}};

}  // namespace

const Ramp& Palette::Get(RampId id) { return kRamps[static_cast<size_t>(id)]; }

const std::vector<Rgba>& Palette::All() {
  static const std::vector<Rgba> all = [] {
    std::vector<Rgba> v{kOutline, kWhite};
    for (const Ramp& r : kRamps) v.insert(v.end(), {r.dark, r.mid, r.light});
    return v;
  }();
  return all;
}

}  // namespace game
