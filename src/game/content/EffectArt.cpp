/*
 * Paints projectiles and tap bursts, with Draw parsing the name and checking its numbers before a
 * painter runs. The projectile painters take shapes and colours from the ItemLooks and ItemArt
 * data of the matching item, so a shot resembles the weapon it belongs to. They dereference those
 * lookups without a test of their own, which makes the range checks in Draw their precondition.
 */
#include "game/content/EffectArt.hpp"

#include <cmath>

#include "game/content/ItemArt.hpp"
#include "game/content/ItemLooks.hpp"
#include "game/content/NameSeed.hpp"
#include "game/content/SpriteName.hpp"

namespace game {

namespace {

const Ramp& R(RampId id) { return Palette::Get(id); }

// Pixels along the up-left diagonal from (x, y).
void DiagLeft(PixelCanvas& c, int x, int y, int length, Rgba color) {
  for (int i = 0; i < length; ++i) c.Set(x - i, y - i, color);
}

PixelImage Slash() {
  const Ramp& ice = R(RampId::Ice);
  PixelCanvas c(16, 16);
  for (int i = 0; i < 12; ++i) {
    // Angles run from 3.6 to 4.92 radians. With rows growing downwards this is the upper left of
    // the circle, from about (2, 5) to (9, 2).
    float a = 3.6f + i * 0.12f;
    int x = static_cast<int>(8 + 6 * std::cos(a)), y = static_cast<int>(8 + 6 * std::sin(a));
    c.Set(x, y, i % 3 ? ice.light : Palette::kWhite);
    c.Set(x + 1, y + 1, Palette::WithAlpha(ice.mid, 160));
  }
  return c.Take(16);
}

// Serves the families whose projectile is the item itself; the flip turns the item's picture
// toward the upper left.
PixelImage Thrown(int family, int look, bool trail) {
  PixelCanvas c = *ItemArt::LookCanvas(family, look);
  c.FlipHorizontal();
  c.Outline();
  if (trail) {
    const Ramp& glow = R(ItemLooks::Get(family, look)->main);
    // Runs after Outline, so the translucent streaks get no dark border. Their alpha falls from
    // 140 through 115 and 90 to 65.
    for (int i = 0; i < 4; ++i) DiagLeft(c, 15 - i, 15 - i % 2, 3, Palette::WithAlpha(glow.light, 140 - i * 25));
  }
  return c.Take(16);
}

PixelImage Arrow(int look) {
  ItemLook k = *ItemLooks::Get(2, look);
  bool bolt = k.shape == 'c';
  PixelCanvas c(16, 16);
  DiagLeft(c, 13, 13, 10, R(RampId::Wood).mid);
  // A wooden look would give the head the same ramp as the shaft, so steel replaces it.
  const Ramp& head = R(k.main == RampId::Wood ? RampId::Steel : k.main);
  c.FillTriangle(2, 2, 5, 3, 3, 5, head.mid);
  c.Set(2, 2, head.light);
  // Steel trim becomes bone on arrows but stays steel on bolts, which also go without the light
  // cross stroke below.
  const Ramp& fletch = R(k.trim == RampId::Steel && !bolt ? RampId::Bone : k.trim);
  c.Line(12, 14, 14, 14, fletch.mid);
  c.Line(14, 12, 14, 14, fletch.mid);
  if (!bolt) c.Line(11, 14, 14, 11, fletch.light);
  c.Outline();
  return c.Take(16);
}

// The gem's colour at the core, the shaft's in the halo, sparkles placed by the look.
PixelImage Orb(int look) {
  ItemLook k = *ItemLooks::Get(4, look);
  const Ramp& gem = R(k.trim);
  // Seeding from a fixed word plus the look ties the sparkle positions to the look, not to the
  // moment of drawing.
  NameSeed seed(NameSeed::Hash("orb") + static_cast<uint64_t>(look));
  PixelCanvas c(16, 16);
  c.FillEllipse(8, 8, 6.5f, 6.5f, Palette::WithAlpha(R(k.main).light, 80));
  c.FillEllipse(8, 8, 4, 4, gem.mid);
  c.FillEllipse(7.5f, 7.5f, 2.5f, 2.5f, gem.light);
  c.Set(6, 6, Palette::kWhite);
  // Three to five sparkles: look 14 gives 3 + 14 % 3 = 5.
  for (int i = 0; i < 3 + look % 3; ++i) {
    float a = seed.Unit() * 6.2831853f;
    c.Set(static_cast<int>(8 + 6.5f * std::cos(a)), static_cast<int>(8 + 6.5f * std::sin(a)), i % 2 ? gem.light : Palette::kWhite);
  }
  return c.Take(16);
}

// A star burst: rays around a bright core, more rays and hotter colours for stronger taps.
PixelImage Burst(int kind) {
  constexpr RampId kColours[EffectArt::kClickKinds] = {RampId::Bone, RampId::Gold, RampId::Ice, RampId::Poison, RampId::Fire};
  const Ramp& r = R(kColours[kind - 1]);
  PixelCanvas c(16, 16);
  // Always an even count, so long and short rays alternate all the way round. Kind 1 has 6 rays
  // reaching 5.2 pixels, kind 5 has 14 reaching 8.
  int rays = 4 + kind * 2;
  float reach = 4.5f + kind * 0.7f;
  for (int i = 0; i < rays; ++i) {
    float a = 6.2831853f * i / rays;
    float len = i % 2 ? reach * 0.6f : reach;
    c.Line(8, 8, static_cast<int>(std::lround(8 + len * std::cos(a))), static_cast<int>(std::lround(8 + len * std::sin(a))),
           i % 2 ? r.mid : r.light);
  }
  c.FillEllipse(8.5f, 8.5f, 2.5f, 2.5f, r.light);
  c.FillEllipse(8.5f, 8.5f, 1.2f, 1.2f, Palette::kWhite);
  return c.Take(16);
}

}  // namespace

std::optional<PixelImage> EffectArt::Draw(std::string_view name) {
  if (auto click = SpriteName::PrefixedNumber(name, "Click"); click && *click >= 1 && *click <= kClickKinds)
    return Burst(*click);
  auto effect = SpriteName::PrefixedPair(name, "Effect_");
  if (!effect || !effect->rest.empty()) return std::nullopt;
  int family = effect->first, look = effect->second;
  // The bare-handed family has a single look, handled before the range test because it does not
  // use the ItemLooks count.
  if (family == 0) return look == 1 ? std::optional{Slash()} : std::nullopt;
  if (family > 4 || look < 1 || look > ItemLooks::Count(family)) return std::nullopt;
  if (family == 2) return Arrow(look);
  if (family == 4) return Orb(look);
  return Thrown(family, look, family == 3);
}

}  // namespace game
