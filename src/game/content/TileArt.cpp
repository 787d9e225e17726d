/*
 * Paints 16 x 16 map tiles from a name. Draw matches the name against three kinds, reads the theme
 * number behind the kind and hands over that theme's colour ramps. Floor and Wall share the brick
 * painter Blocks and take their cracks from a seed made of name and frame, while Deco ignores the
 * seed and uses the frame directly for its small animations.
 */
#include "game/content/TileArt.hpp"

#include <array>
#include <string>

#include "game/content/NameSeed.hpp"
#include "game/content/PixelCanvas.hpp"
#include "game/content/SpriteName.hpp"

namespace game {

namespace {

const Ramp& R(RampId id) { return Palette::Get(id); }

struct Theme {
  RampId block, top, deco;
};

// Row k belongs to theme k, and Deco's switch uses the same number to pick a shape, so reordering
// the rows means changing the cases too.
constexpr std::array<Theme, TileArt::kThemes> kThemeLooks{{
    {RampId::Steel, RampId::Slime, RampId::Fire},    // main dungeon: stone, moss, torch
    {RampId::Fire, RampId::Shadow, RampId::Bone},    // boss: red brick, soot, skull
    {RampId::Slime, RampId::Slime, RampId::Fire},    // experience: mossy, mushroom
    {RampId::Gold, RampId::Wood, RampId::Gold},      // coins: sandstone, coin pile
    {RampId::Ice, RampId::Bone, RampId::Ice},        // diamonds: ice, snow, crystal
    {RampId::Poison, RampId::Shadow, RampId::Poison},  // secret realms: violet ruins, candle
    {RampId::Bone, RampId::Shadow, RampId::Bone},    // strange beasts: bone and ash
}};

// Offset rows of blocks with mortar lines and a few seeded cracks.
void Blocks(PixelCanvas& c, const Ramp& r, int top, int blockW, NameSeed& seed, bool dim) {
  Rgba face = dim ? r.dark : r.mid;
  Rgba mortar = dim ? Palette::kOutline : r.dark;
  c.FillRect(0, top, 16, 16 - top, face);
  for (int y = top; y < 16; y += 4) {
    c.Line(0, y, 15, y, mortar);
    // Odd rows move by half a block: with blockW 8 the joints stand at x = 0 and 8 in one row and
    // at 4 and 12 in the next.
    int shift = ((y - top) / 4) % 2 ? blockW / 2 : 0;
    for (int x = shift; x < 16; x += blockW) c.Line(x, y, x, std::min(15, y + 3), mortar);
    if (!dim)
      for (int x = shift + 1; x < 16; x += blockW) c.Line(x, y + 1, std::min(15, x + blockW - 3), y + 1, r.light);
  }
  for (int i = 0; i < 2; ++i) {
    // y stops at 13 so that the crack's lower end, y + 2, stays within row 15.
    int x = seed.Range(1, 13), y = seed.Range(top + 1, 13);
    c.Line(x, y, x + seed.Range(-1, 2), y + 2, mortar);
  }
}

PixelImage Floor(const Theme& t, NameSeed& seed) {
  PixelCanvas c(16, 16);
  // The bricks start at row 3, leaving rows 0 to 2 for the ground edge; the dark specks set last
  // hang over the first mortar line.
  Blocks(c, R(t.block), 3, 8, seed, false);
  const Ramp& top = R(t.top);
  c.FillRect(0, 0, 16, 3, top.mid);
  c.Line(0, 0, 15, 0, top.light);
  for (int x = 0; x < 16; x += seed.Range(2, 4)) c.Set(x, 3, top.dark);
  return c.Take(16);
}

PixelImage Wall(const Theme& t, NameSeed& seed) {
  PixelCanvas c(16, 16);
  Blocks(c, R(t.block), 0, 8, seed, true);
  return c.Take(16);
}

PixelImage Deco(int theme, int frame) {
  const Ramp& d = R(kThemeLooks[theme].deco);
  const Ramp& fire = R(RampId::Fire);
  PixelCanvas c(16, 16);
  switch (theme) {
    case 0:  // torch on a stand
    case 5:  // candle
      c.FillRect(7, 8, 2, 8, theme == 0 ? R(RampId::Wood).mid : R(RampId::Bone).light);
      // Even frames centre the flame at 5.5 and odd ones at 5, so frame 2 looks like frame 0.
      c.FillEllipse(8, 5.5f - frame % 2 * 0.5f, 2, 3, fire.mid);
      c.FillEllipse(8, 6, 1, 1.5f, theme == 0 ? fire.light : d.light);
      c.Set(7 + frame % 2, 2, fire.light);
      break;
    case 1:  // skull
    case 6:  // bones
      c.FillEllipse(8, 11, 4, 3.5f, d.light);
      c.FillRect(6, 13, 5, 3, d.mid);
      c.FillRect(6, 10, 2, 2, Palette::kOutline);
      c.FillRect(9, 10, 2, 2, Palette::kOutline);
      if (theme == 6) c.Line(1, 15, 14, 13, d.mid);
      break;
    case 2:  // mushroom
      c.FillRect(7, 10, 2, 6, R(RampId::Bone).light);
      c.FillEllipse(8, 9, 5, 3, fire.mid);
      c.Set(6, 8, Palette::kWhite);
      c.Set(10, 8, Palette::kWhite);
      break;
    case 3:  // coin pile
      c.FillEllipse(8, 13.5f, 6, 2.5f, d.mid);
      c.FillEllipse(8, 11.5f, 4, 2, d.light);
      // The glint steps through x = 6, 7 and 8, so frame 3 repeats frame 0.
      c.Set(6 + frame % 3, 11, Palette::kWhite);
      break;
    default:  // crystal
      c.FillTriangle(8, 3, 5, 15, 11, 15, d.mid);
      c.FillTriangle(4, 9, 2, 15, 6, 15, d.light);
      c.Line(8, 4, 7, 14, d.light);
      break;
  }
  c.Outline();
  return c.Take(16);
}

}  // namespace

std::optional<PixelImage> TileArt::Draw(std::string_view name, int frame) {
  for (std::string_view kind : {"floor", "wall", "deco"}) {
    std::string prefix = "tile/" + std::string(kind);
    // The name must come without its "#k" suffix, as "3#1" is not a number. "tile/floor7" parses
    // but fails the range check, and as no other kind matches it the result is empty.
    auto theme = SpriteName::PrefixedNumber(name, prefix);
    if (!theme || *theme >= kThemes) continue;
    NameSeed seed(NameSeed::Hash(name) + static_cast<uint64_t>(frame) * 7919);
    if (kind == "floor") return Floor(kThemeLooks[*theme], seed);
    if (kind == "wall") return Wall(kThemeLooks[*theme], seed);
    return Deco(*theme, frame);
  }
  return std::nullopt;
}

}  // namespace game
