/*
 * Paints item sprites pixel by pixel from a sprite name. Draw splits the name into two numbers and
 * a suffix: "Good_" names lead to a currency, a potion or an equipment icon, "Weapon_" names to
 * WornLook. Equipment takes its shape letter and two colour ramps from ItemLooks, and DrawIcon
 * picks the painter for the family. Painters layer their strokes, so later calls cover earlier
 * ones and the order inside each matters. The outline comes last, through Outlined or directly in
 * Potion, while LookCanvas returns the picture without it.
 */
#include "game/content/ItemArt.hpp"

#include "game/content/HeroArt.hpp"
#include "game/content/ItemLooks.hpp"
#include "game/content/NameSeed.hpp"
#include "game/content/SpriteName.hpp"

namespace game {

namespace {

const Ramp& R(RampId id) { return Palette::Get(id); }

// Pixels along the up-right diagonal from (x, y).
void Diag(PixelCanvas& c, int x, int y, int length, Rgba color) {
  for (int i = 0; i < length; ++i) c.Set(x + i, y - i, color);
}

// The dark stroke starts one pixel to the right and is one shorter, so both strokes end in the
// same column: length 9 gives (2,13) to (10,5) and (3,13) to (10,6).
void Handle(PixelCanvas& c, const Ramp& grip, int length) {
  Diag(c, 2, 13, length, grip.mid);
  Diag(c, 3, 13, length - 1, grip.dark);
  c.Set(1, 14, R(RampId::Gold).mid);
}

void Blade(PixelCanvas& c, const ItemLook& k, int length, int width, NameSeed&) {
  const Ramp& m = R(k.main);
  int bx = 5, by = 10;
  // Strips run side by side, light on the first and dark on the last. Taking w / 2 off the length
  // keeps a wide blade inside the icon: with length 10 and width 3 the third strip starts at x =
  // 7, has 9 pixels and ends at x = 15, the last column.
  for (int w = 0; w < width; ++w) Diag(c, bx + w, by, length - w / 2, w == 0 ? m.light : (w == width - 1 ? m.dark : m.mid));
  if (k.shape == 'v')  // snake blade: a wavy edge
    for (int i = 1; i < length; i += 2) c.Set(bx + i - 1, by - i - 1, m.mid);
  if (k.shape == 'z')  // serrated back
    for (int i = 1; i < length; i += 2) c.Set(bx + width + i, by - i + 1, m.mid);
  if (k.shape == 't') {  // two prongs at the tip
    c.Set(bx + length, by - length + 2, m.light);
    c.Set(bx + length - 2, by - length, m.light);
  }
  const Ramp& t = R(k.trim);
  c.Line(bx - 2, by - 1, bx + 1, by + 2, t.mid);  // cross-guard
  c.Set(bx - 1, by, t.light);
  // The grip covers (2,13), (3,12) and (4,11), which leads straight into the blade's base at
  // (5,10).
  Diag(c, 2, 13, 3, t.dark);
  c.Set(1, 14, t.light);
}

void Hammer(PixelCanvas& c, const ItemLook& k) {
  const Ramp& m = R(k.main);
  Handle(c, R(k.trim), 9);
  if (k.shape == 'm') {  // spiked meteor head
    c.FillEllipse(11.5f, 4.5f, 3.2f, 3.2f, m.mid);
    c.ShadeEdges(m);
    // The spikes are set after ShadeEdges so that the shading cannot recolour them.
    for (auto [x, y] : {std::pair{11, 0}, {15, 4}, {11, 8}, {8, 2}}) c.Set(x, y, m.light);
    return;
  }
  c.FillRect(8, 1, 7, 6, m.mid);
  c.ShadeEdges(m);
  c.Line(9, 2, 13, 2, m.light);
}

void Axe(PixelCanvas& c, const ItemLook& k) {
  const Ramp& m = R(k.main);
  Handle(c, R(k.trim), 11);
  bool big = k.shape == 'A' || k.shape == 'X';
  bool twin = k.shape == 'x' || k.shape == 'X';
  float r = big ? 4.2f : 3.2f;
  c.FillEllipse(12.5f, 7, r - 0.8f, r, m.mid);
  // The second head roughly mirrors the first across the haft, which is why its two radii are
  // swapped.
  if (twin) c.FillEllipse(7.5f, 2.5f, r, r - 0.8f, m.mid);
  c.ShadeEdges(m);
  Diag(c, 6, 9, 7, R(k.trim).mid);  // the haft shows through the head
}

void Bow(PixelCanvas& c, const ItemLook& k) {
  const Ramp& m = R(k.main);
  // Stave as a quadratic curve from lower left over the upper left to the upper right.
  for (int i = 0; i <= 40; ++i) {
    // The control points are (2,13), (1,1) and (13,2). Halfway, at t = 0.5, the curve passes
    // (4.25, 4.25), so pixel (4,4) is set, and the 2x2 grip drawn later at (3,3) covers it.
    float t = i / 40.0f, u = 1 - t;
    float x = u * u * 2 + 2 * u * t * 1 + t * t * 13;
    float y = u * u * 13 + 2 * u * t * 1 + t * t * 2;
    c.Set(static_cast<int>(x), static_cast<int>(y), i % 10 < 5 ? m.mid : m.dark);
    c.Set(static_cast<int>(x) + 1, static_cast<int>(y) + 1, m.light);
  }
  c.Line(3, 12, 12, 3, R(RampId::Bone).light);  // string
  c.FillRect(3, 3, 2, 2, R(k.trim).mid);         // grip
  Diag(c, 5, 11, 6, R(RampId::Wood).mid);        // nocked arrow
  c.Set(11, 5, R(RampId::Steel).light);
}

void Crossbow(PixelCanvas& c, const ItemLook& k) {
  const Ramp& m = R(k.main);
  Handle(c, R(RampId::Wood), 10);
  c.Line(7, 1, 15, 9, m.mid);
  c.Line(7, 2, 14, 9, m.dark);
  c.Line(8, 1, 15, 8, m.light);
  c.Line(8, 4, 12, 8, R(RampId::Bone).light);
  c.FillRect(10, 4, 2, 2, R(k.trim).mid);
}

void Staff(PixelCanvas& c, const ItemLook& k) {
  const Ramp& shaft = R(k.main);
  const Ramp& orb = R(k.trim);
  int length = k.shape == 'u' ? 7 : 11;
  Diag(c, 2, 14, length, shaft.mid);
  Diag(c, 3, 14, length - 1, shaft.dark);
  // This is one step past the last shaft pixel: length 11 ends at (12,4) and gives (13,3), while
  // the short 'u' staff gives (9,7). The top is drawn relative to this point, so it follows the
  // length.
  int tx = 2 + length, ty = 14 - length;
  switch (k.shape) {
    case 'k':  // knobbed branch with a bud
      c.FillEllipse(tx + 0.5f, ty + 0.5f, 2, 2, shaft.mid);
      c.Set(tx + 2, ty - 1, orb.light);
      c.Set(tx - 1, ty - 1, R(RampId::Slime).mid);
      break;
    case 'q':  // crooked top
      c.Line(tx, ty, tx + 2, ty - 2, shaft.mid);
      c.Line(tx + 2, ty - 2, tx, ty - 3, shaft.mid);
      c.Set(tx - 1, ty - 2, orb.light);
      break;
    default:  // an orb in a claw
      c.FillEllipse(tx + 1, ty, 2.6f, 2.6f, orb.mid);
      c.ShadeEdges(orb);
      c.Set(tx, ty - 1, Palette::kWhite);
      c.Line(tx - 2, ty + 1, tx - 1, ty + 2, R(RampId::Gold).mid);
  }
}

// Each shape is filled first in the trim colour and then, slightly smaller, in the main one, which
// leaves the trim showing as a rim. Letters other than 'o' and 'q' get the pointed shield.
void Shield(PixelCanvas& c, const ItemLook& k) {
  const Ramp& m = R(k.main);
  const Ramp& t = R(k.trim);
  if (k.shape == 'o') {
    c.FillEllipse(8, 8, 6.5f, 6.5f, t.mid);
    c.FillEllipse(8, 8, 5.2f, 5.2f, m.mid);
    c.FillEllipse(8, 8, 1.6f, 1.6f, t.light);
  } else if (k.shape == 'q') {
    c.FillRect(2, 2, 12, 12, t.mid);
    c.FillRect(3, 3, 10, 10, m.mid);
    c.Line(8, 4, 8, 11, t.light);
    c.Line(5, 7, 10, 7, t.light);
  } else {
    c.FillRect(2, 1, 12, 8, t.mid);
    c.FillTriangle(2, 8, 13, 8, 8, 15, t.mid);
    c.FillRect(3, 2, 10, 7, m.mid);
    c.FillTriangle(3, 8, 12, 8, 8, 13, m.mid);
    c.Line(8, 3, 8, 11, t.light);
    c.Line(5, 5, 10, 5, t.light);
  }
}

void Quiver(PixelCanvas& c, const ItemLook& k) {
  const Ramp& m = R(k.main);
  for (int x : {5, 7, 9}) {
    c.Line(x, 1, x, 5, R(RampId::Wood).light);
    c.Set(x, 0, R(k.trim).light);
    c.Set(x - 1, 1, R(k.trim).mid);
  }
  // The body is painted after the arrows and hides their lower ends at row 5.
  c.FillRect(4, 5, 7, 10, m.mid);
  c.ShadeEdges(m);
  c.Line(4, 7, 10, 7, R(k.trim).mid);
  c.Line(4, 12, 10, 12, R(k.trim).mid);
}

// The offsets centre the 10x9 drawing on the given canvas, so one painter serves both uses: a
// 16x16 icon gives x = 3, y = 3, and the worn 10x9 size gives 0, 0.
void Armour(PixelCanvas& c, const ItemLook& k, int w, int h) {
  const Ramp& m = R(k.main);
  int x = (w - 10) / 2, y = (h - 9) / 2;
  c.FillRect(x + 1, y + 1, 8, 7, m.mid);
  c.FillEllipse(x + 1.5f, y + 2, 1.5f, 1.5f, m.mid);
  c.FillEllipse(x + 8.5f, y + 2, 1.5f, 1.5f, m.mid);
  c.ShadeEdges(m);
  c.Line(x + 4, y + 1, x + 5, y + 1, Palette::kClear);
  c.Line(x + 2, y + 6, x + 7, y + 6, R(k.trim).mid);
  c.Set(x + 4, y + 3, R(k.trim).light);
}

void Sleeve(PixelCanvas& c, const ItemLook& k) {
  // On the 4x6 canvas this leaves one pixel free on every side, room for the outline.
  c.FillRect(1, 1, 2, 4, R(k.main).mid);
  c.Line(1, 4, 2, 4, R(k.trim).mid);
}

void Helmet(PixelCanvas& c, const ItemLook& k, int w, int h) {
  const Ramp& m = R(k.main);
  const Ramp& t = R(k.trim);
  int x = (w - 12) / 2, y = (h - 10) / 2;
  if (k.shape == 'w') {  // pointed hat with a brim
    c.FillTriangle(x + 6, y + 1, x + 2, y + 7, x + 10, y + 7, m.mid);
    c.Line(x + 6, y + 1, x + 9, y + 0, m.mid);
    c.FillRect(x + 1, y + 7, 10, 2, m.dark);
    c.Line(x + 3, y + 6, x + 9, y + 6, t.mid);
    return;
  }
  c.FillEllipse(x + 6, y + 5.5f, 5, 4.5f, m.mid);
  c.FillRect(x + 1, y + 5, 10, 4, m.mid);
  c.ShadeEdges(m);
  // The opening has to be cut after the dome and band are filled, and the nose guard drawn after
  // the cut, because its column x + 3 lies inside the cleared area.
  c.FillRect(x + 1, y + 5, 4, 3, Palette::kClear);  // face opening on the front (left) side
  c.Line(x + 1, y + 4, x + 10, y + 4, t.mid);
  c.Line(x + 3, y + 5, x + 3, y + 7, t.light);  // nose guard
  c.Line(x + 6, y + 1, x + 9, y + 0, R(RampId::Fire).mid);
}

void Boot(PixelCanvas& c, const ItemLook& k, int x, int y) {
  const Ramp& m = R(k.main);
  c.FillRect(x + 1, y, 2, 2, m.mid);
  c.FillRect(x, y + 2, 4, 1, m.mid);
  c.Line(x, y + 3, x + 3, y + 3, R(k.trim).mid);
  // The ramps alone select this look: in the shoe family, look 8 ("fBI") is the one with a bone
  // main ramp and an ice trim.
  if (k.trim == RampId::Ice && k.main == RampId::Bone) c.Set(x + 3, y, Palette::kWhite);  // feathered
}

// The pair of shoes on an icon, larger than the worn pieces.
void BigBoot(PixelCanvas& c, const ItemLook& k, int x, int y) {
  const Ramp& m = R(k.main);
  c.FillRect(x + 2, y, 3, 5, m.mid);
  c.FillRect(x, y + 5, 5, 2, m.mid);
  c.ShadeEdges(m);
  c.Line(x, y + 7, x + 4, y + 7, R(k.trim).mid);
  c.Line(x + 2, y + 1, x + 4, y + 1, R(k.trim).light);
}

void CloakShape(PixelCanvas& c, const ItemLook& k, int w, int h) {
  const Ramp& m = R(k.main);
  int x = (w - 10) / 2, y = (h - 12) / 2;
  c.FillTriangle(x + 5, y + 1, x + 1, y + 10, x + 8, y + 10, m.mid);
  c.FillRect(x + 3, y + 1, 4, 2, R(k.trim).mid);
  c.Line(x + 5, y + 3, x + 4, y + 9, m.dark);
  c.Line(x + 2, y + 10, x + 8, y + 10, m.dark);
}

// The family has already passed ItemLooks::Get in LookCanvas, so the default branch stands for
// family 10, the cloaks. A family added to the table would be drawn as a cloak until it gets its
// own case.
void DrawIcon(PixelCanvas& c, int family, const ItemLook& k, NameSeed& seed) {
  switch (family) {
    case 1:
      if (k.shape == 'h' || k.shape == 'm') Hammer(c, k);
      else if (k.shape == 'a' || k.shape == 'A' || k.shape == 'x' || k.shape == 'X') Axe(c, k);
      else Blade(c, k, k.shape == 'p' ? 7 : 6, k.shape == 'w' ? 3 : 2, seed);
      return;
    case 2: return k.shape == 'c' ? Crossbow(c, k) : Bow(c, k);
    case 3: return Blade(c, k, 10, k.shape == 'e' ? 3 : 2, seed);
    case 4: return Staff(c, k);
    case 5: return Shield(c, k);
    case 6: return Quiver(c, k);
    case 7: return Armour(c, k, 16, 16);
    case 8: return Helmet(c, k, 16, 16);
    case 9: BigBoot(c, k, 2, 4), BigBoot(c, k, 9, 6); return;
    default: return CloakShape(c, k, 16, 16);
  }
}

PixelImage Outlined(PixelCanvas& c, float ppu) {
  c.Outline();
  return c.Take(ppu);
}

void Coin(PixelCanvas& c) {
  const Ramp& g = R(RampId::Gold);
  c.FillEllipse(8, 8, 6, 6, g.dark);
  // The smaller disc sits half a pixel up and to the left, so the dark rim is about 0.5 pixels
  // wide on the left and 1.5 on the right.
  c.FillEllipse(7.5f, 7.5f, 5, 5, g.mid);
  c.FillRect(7, 5, 2, 6, g.light);
  c.Set(5, 5, Palette::kWhite);
}

void Gem(PixelCanvas& c, const Ramp& r) {
  c.FillTriangle(2, 6, 13, 6, 8, 14, r.mid);
  c.FillRect(4, 3, 8, 3, r.light);
  c.FillTriangle(2, 6, 4, 3, 4, 6, r.light);
  c.FillTriangle(13, 6, 11, 3, 11, 6, r.mid);
  c.Line(2, 6, 13, 6, r.dark);
  c.Line(8, 7, 8, 12, r.dark);
  c.Set(5, 4, Palette::kWhite);
}

void Crystal(PixelCanvas& c, const Ramp& r) {
  c.FillTriangle(8, 1, 4, 8, 12, 8, r.mid);
  c.FillTriangle(4, 8, 12, 8, 8, 15, r.dark);
  c.Line(8, 2, 6, 8, r.light);
  c.Set(7, 4, Palette::kWhite);
}

void Scroll(PixelCanvas& c) {
  const Ramp& p = R(RampId::Bone);
  c.FillRect(3, 3, 10, 10, p.light);
  c.FillRect(2, 2, 12, 2, p.mid);
  c.FillRect(2, 12, 12, 2, p.mid);
  // Three lines of writing result, at rows 5, 7 and 9.
  for (int y = 5; y < 11; y += 2) c.Line(5, y, 10, y, p.dark);
  c.FillEllipse(11, 11, 1.6f, 1.6f, R(RampId::Fire).mid);
}

void ExpOrb(PixelCanvas& c) {
  const Ramp& g = R(RampId::Slime);
  c.FillEllipse(8, 8, 5.5f, 5.5f, g.mid);
  c.ShadeEdges(g);
  c.Line(8, 3, 8, 13, g.light);
  c.Line(3, 8, 13, 8, g.light);
  c.Set(6, 5, Palette::kWhite);
}

// Expects k in 0..9. From 4 on, the stones are looked up with k - 4, so 4 is the Shadow crystal
// and 9 the Fire one.
PixelImage Currency(int k) {
  PixelCanvas c(ItemArt::kIconSize, ItemArt::kIconSize);
  constexpr RampId kStones[6] = {RampId::Shadow, RampId::Slime, RampId::Gold, RampId::Poison, RampId::Ice, RampId::Fire};
  if (k == 0) ExpOrb(c);
  else if (k == 1) Coin(c);
  else if (k == 2) Gem(c, R(RampId::Ice));
  else if (k == 3) Scroll(c);
  else Crystal(c, R(kStones[k - 4]));
  return Outlined(c, 16);
}

std::optional<PixelImage> WornLook(int family, int look, std::string_view rest) {
  auto k = ItemLooks::Get(family, look);
  if (!k) return std::nullopt;
  bool side = rest == "_left" || rest == "_right";
  // A name without a suffix is accepted for every family but shoes, and a side suffix just for
  // armour and shoes. "Weapon_9_3_left" is drawn, while "Weapon_9_3" and "Weapon_8_1_left" give
  // nullopt. Both sides get the same picture, as the painters are not told which one is asked for.
  bool allowed = rest.empty() ? family != 9 : side && (family == 7 || family == 9);
  if (!allowed) return std::nullopt;
  constexpr float ppu = HeroArt::kPixelsPerUnit;
  if (family == 7) {
    PixelCanvas c(side ? 4 : 10, side ? 6 : 9);
    side ? Sleeve(c, *k) : Armour(c, *k, 10, 9);
    return Outlined(c, ppu);
  }
  if (family == 9) {
    PixelCanvas c(5, 4);
    Boot(c, *k, 0, 0);
    return Outlined(c, ppu);
  }
  if (family == 8 || family == 10) {
    PixelCanvas c(family == 8 ? 12 : 10, family == 8 ? 10 : 12);
    family == 8 ? Helmet(c, *k, 12, 10) : CloakShape(c, *k, 10, 12);
    return Outlined(c, ppu);
  }
  // The canvas always holds a value here, since the same family and look were found at the top.
  auto c = ItemArt::LookCanvas(family, look);
  PixelImage image = Outlined(*c, ppu);
  // Families 1 to 4 turn about a point 3.2 pixels in from the corner where the grip is drawn.
  // Shields and quivers keep the image's own pivot.
  if (family <= 4) image.pivotX = 0.2f, image.pivotY = 0.2f;  // held at the grip
  return image;
}

}  // namespace

std::optional<PixelCanvas> ItemArt::LookCanvas(int family, int look) {
  auto k = ItemLooks::Get(family, look);
  if (!k) return std::nullopt;
  PixelCanvas c(kIconSize, kIconSize);
  NameSeed seed(NameSeed::Hash("look") + static_cast<uint64_t>(family * 100 + look));
  DrawIcon(c, family, *k, seed);
  return c;
}

PixelImage ItemArt::Potion(int kind) {
  // Liquid by effect: purify, burst, recover, speed, resist, defence/insight; then the flasks.
  constexpr RampId kSmall[6] = {RampId::Bone, RampId::Gold, RampId::Fire, RampId::Ice, RampId::Poison, RampId::Steel};
  constexpr RampId kMedium[6] = {RampId::Bone, RampId::Gold, RampId::Fire, RampId::Ice, RampId::Poison, RampId::Slime};
  constexpr RampId kFlask[7] = {RampId::Shadow, RampId::Gold, RampId::Fire, RampId::Wood, RampId::Slime, RampId::Poison, RampId::Ice};
  // Kinds below 18 form three sizes of six liquids, and 18 to 24 index the flasks. Kind 7 gives
  // size 1 and liquid 7 % 6 = 1, a medium Gold bottle. Kinds outside 0..24 would index past the
  // tables, so callers must check the range.
  int size = kind >= 18 ? 3 : kind / 6;  // 0 small, 1 medium, 2 large, 3 flasks
  RampId liquid = size == 3 ? kFlask[kind - 18] : (size == 0 ? kSmall[kind % 6] : kMedium[kind % 6]);
  const Ramp& l = R(liquid);
  const Ramp& glass = R(RampId::Ice);
  PixelCanvas c(kIconSize, kIconSize);
  if (size == 3) {
    c.FillTriangle(8, 4, 2, 14, 13, 14, l.mid);
    c.FillRect(6, 2, 4, 4, glass.light);
  } else {
    // The radius grows from 3.5 to 5.5, and centring at 15 - r keeps every bottle standing on the
    // same base line. For size 2 the neck comes out at x = 6, y = 1, four pixels wide.
    float r = 3.5f + size;
    c.FillEllipse(8, 15 - r, r, r, l.mid);
    c.FillRect(7 - size / 2, 14 - static_cast<int>(2 * r) - 2, 2 + size, 3, glass.light);
  }
  c.ShadeEdges(l);
  c.FillRect(7, 1, 2, 2, R(RampId::Wood).mid);  // cork
  c.Set(5, 10, Palette::kWhite);
  c.Outline();
  return c.Take(16);
}

std::optional<PixelImage> ItemArt::Draw(std::string_view name) {
  if (auto good = SpriteName::PrefixedPair(name, "Good_"); good && good->rest.empty()) {
    if (good->first == 100) return good->second < kCurrencies ? std::optional{Currency(good->second)} : std::nullopt;
    // Names count potions from 1 and Potion counts from 0, so "Good_101_8" draws kind 7.
    if (good->first == 101)
      return good->second >= 1 && good->second <= kPotionKinds ? std::optional{Potion(good->second - 1)} : std::nullopt;
    auto c = LookCanvas(good->first, good->second);
    if (!c) return std::nullopt;
    return Outlined(*c, 16);
  }
  if (auto worn = SpriteName::PrefixedPair(name, "Weapon_")) return WornLook(worn->first, worn->second, worn->rest);
  return std::nullopt;
}

}  // namespace game
