/*
 * Maps sprite names that start with "ui/" to generated interface images, and tells which of them
 * are stretched as nine slices and with what border. UiArt::Draw strips the prefix, tries its own
 * names first, then numbered and prefixed families, and hands the rest to other art classes. The
 * frame painters share a 24 x 24 size and the Box base, while the simple icons go through Icon16,
 * which supplies the canvas and the outline. Images are painted anew on each call and nothing is
 * cached here, so the drawing code and the border rules must agree on where the fixed edges end.
 */
#include "game/content/UiArt.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/content/DailyArt.hpp"
#include "game/content/FeatureIconArt.hpp"
#include "game/content/ItemArt.hpp"
#include "game/content/PixelCanvas.hpp"
#include "game/content/SpriteName.hpp"
#include "game/content/TalentArt.hpp"
#include "game/content/TicketArt.hpp"

namespace game {

namespace {

const Ramp& R(RampId id) { return Palette::Get(id); }

// Side of the stretchable frames. With the border of 6 that NineSliceBorder reports, pixels 0 to 5
// and 18 to 23 keep their size and the middle 12 stretch.
constexpr int kSlice = 24;

// Rounded outline box: the outline frame with cut corners.
void Box(PixelCanvas& c, int w, int h, Rgba fill) {
  c.FillRect(1, 1, w - 2, h - 2, fill);
  c.FrameRect(0, 0, w, h, Palette::kOutline);
  // Only the first entry names std::pair; the loop deduces the type of the others from it.
  // Clearing the corners opens the frame, and the next line closes it again one pixel further in:
  // for a 24 x 8 box (23, 0) is cleared and (22, 1) becomes outline.
  for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) c.Set(x, y, Palette::kClear);
  for (auto [x, y] : {std::pair{1, 1}, {w - 2, 1}, {1, h - 2}, {w - 2, h - 2}}) c.Set(x, y, Palette::kOutline);
}

PixelImage Panel(bool dark) {
  const Ramp& wood = R(RampId::Wood);
  PixelCanvas c(kSlice, kSlice);
  Box(c, kSlice, kSlice, wood.mid);
  // The bevel runs from 2 to 21 and not from 1 to 22, since the pixels at (1, 1) and its
  // counterparts belong to the cut corners made by Box.
  c.Line(2, 1, kSlice - 3, 1, wood.light);
  c.Line(1, 2, 1, kSlice - 3, wood.light);
  c.Line(2, kSlice - 2, kSlice - 3, kSlice - 2, wood.dark);
  c.Line(kSlice - 2, 2, kSlice - 2, kSlice - 3, wood.dark);
  c.FrameRect(4, 4, kSlice - 8, kSlice - 8, wood.dark);
  c.FillRect(5, 5, kSlice - 10, kSlice - 10, dark ? R(RampId::Shadow).mid : R(RampId::Bone).light);
  c.Line(5, 5, kSlice - 6, 5, dark ? R(RampId::Shadow).dark : R(RampId::Bone).mid);
  // The studs at 2 and 21 lie inside the fixed corners, so they stay single pixels when the panel
  // is stretched.
  for (auto [x, y] : {std::pair{2, 2}, {kSlice - 3, 2}, {2, kSlice - 3}, {kSlice - 3, kSlice - 3}}) c.Set(x, y, R(RampId::Gold).light);
  return c.Take(16);
}

PixelImage Button(const Ramp& r) {
  PixelCanvas c(kSlice, kSlice);
  Box(c, kSlice, kSlice, r.mid);
  // The dark lip takes rows 19 to 21, within the fixed bottom border, so it keeps its thickness at
  // any button height. The left highlight below stops at row 18, just above it.
  c.FillRect(1, kSlice - 5, kSlice - 2, 3, r.dark);
  c.Line(2, 1, kSlice - 3, 1, r.light);
  c.Line(1, 2, 1, kSlice - 6, r.light);
  c.Set(3, 3, Palette::kWhite);
  // Together with the frame on row 23 this makes the bottom outline two pixels thick.
  for (int x = 1; x < kSlice - 1; ++x) c.Set(x, kSlice - 2, Palette::kOutline);
  return c.Take(16);
}

PixelImage Tab(bool on) {
  const Ramp& r = on ? R(RampId::Bone) : R(RampId::Wood);
  PixelCanvas c(kSlice, kSlice);
  Box(c, kSlice, kSlice, on ? r.light : r.dark);
  c.Line(2, 1, kSlice - 3, 1, on ? Palette::kWhite : r.mid);
  if (on) c.Line(1, kSlice - 3, kSlice - 2, kSlice - 3, R(RampId::Gold).mid);
  return c.Take(16);
}

// Takes -1 for a plain slot, otherwise an index into kFrames; the upper bound is not checked here,
// so the caller has to do it.
PixelImage Slot(int quality) {
  constexpr RampId kFrames[UiArt::kQualities] = {RampId::Steel, RampId::Slime, RampId::Ice, RampId::Poison,
                                                 RampId::Gold,  RampId::Fire,  RampId::Gold};
  const Ramp& sh = R(RampId::Shadow);
  PixelCanvas c(kSlice, kSlice);
  Box(c, kSlice, kSlice, sh.dark);
  if (quality >= 0) {
    const Ramp& f = R(kFrames[quality]);
    c.FrameRect(1, 1, kSlice - 2, kSlice - 2, f.mid);
    // Qualities 4 and 6 both use the gold ramp; the red middle ring is what tells 6 apart.
    c.FrameRect(2, 2, kSlice - 4, kSlice - 4, quality == 6 ? R(RampId::Fire).mid : f.light);
    c.FrameRect(3, 3, kSlice - 6, kSlice - 6, f.dark);
  } else {
    c.FrameRect(1, 1, kSlice - 2, kSlice - 2, sh.mid);
  }
  // The well covers pixels 6 to 17, exactly the part that stretches, so the quality rings stay in
  // the fixed border.
  c.FillRect(6, 6, kSlice - 12, kSlice - 12, sh.mid);
  c.Line(6, 6, kSlice - 7, 6, sh.dark);
  return c.Take(16);
}

// Selection highlight: a bright gold frame with a clear centre, laid over a cell without hiding it.
PixelImage Select() {
  const Ramp& g = R(RampId::Gold);
  PixelCanvas c(kSlice, kSlice);
  c.FrameRect(0, 0, kSlice, kSlice, Palette::kOutline);
  c.FrameRect(1, 1, kSlice - 2, kSlice - 2, g.light);
  c.FrameRect(2, 2, kSlice - 4, kSlice - 4, g.mid);
  // Four nested rings fill pixels 0 to 3. Nothing is painted further in, which keeps the centre
  // see-through.
  c.FrameRect(3, 3, kSlice - 6, kSlice - 6, Palette::kOutline);
  for (auto [x, y] : {std::pair{0, 0}, {kSlice - 1, 0}, {0, kSlice - 1}, {kSlice - 1, kSlice - 1}}) c.Set(x, y, Palette::kClear);
  return c.Take(16);
}

PixelImage Bar(std::string_view kind) {
  PixelCanvas c(24, 8);
  Box(c, 24, 8, R(RampId::Shadow).dark);
  // RampId::Count stands for "no fill": any kind other than the three named ones, such as "bg",
  // gives the empty trough.
  RampId fill = kind == "hp" ? RampId::Fire : kind == "exp" ? RampId::Gold : kind == "mp" ? RampId::Ice : RampId::Count;
  if (fill != RampId::Count) {
    const Ramp& r = R(fill);
    // Fills the whole inside, including the four inner corner pixels that Box had set to the
    // outline colour.
    c.FillRect(1, 1, 22, 6, r.mid);
    c.Line(1, 1, 22, 1, r.light);
    c.Line(1, 6, 22, 6, r.dark);
  } else {
    c.Line(1, 1, 22, 1, Palette::kOutline);
  }
  return c.Take(16);
}

// Works on ten points around (8, 8.5), alternating between radius 7 for tips and radius 3 for the
// notches between them. Filled, it paints one triangle per tip plus a core; otherwise it traces
// just the edges.
void Star(PixelCanvas& c, const Ramp& r, bool filled) {
  std::array<std::pair<int, int>, 10> pts;
  for (int i = 0; i < 10; ++i) {
    // Starts at minus a quarter turn, which is straight up because y grows downwards, and advances
    // by a tenth of a turn.
    float a = -1.5707963f + i * 0.6283185f;
    float rad = i % 2 ? 3.0f : 7.0f;
    pts[i] = {static_cast<int>(std::lround(8 + rad * std::cos(a))), static_cast<int>(std::lround(8.5f + rad * std::sin(a)))};
  }
  for (int i = 0; i < 10; i += 2) {
    auto [x0, y0] = pts[i];
    auto [x1, y1] = pts[(i + 1) % 10];
    // The previous point, written as + 9 so that the index never goes negative: tip 0 uses points
    // 1 and 9, giving the triangle (8, 2), (10, 6), (6, 6).
    auto [x2, y2] = pts[(i + 9) % 10];
    if (filled) c.FillTriangle(x0, y0, x1, y1, x2, y2, r.mid);
    else c.Line(x0, y0, x1, y1, r.mid), c.Line(x0, y0, x2, y2, r.mid);
  }
  if (filled) {
    // The tip triangles leave the middle of the star open; a disc slightly wider than the notch
    // radius of 3 closes it.
    c.FillEllipse(8, 8.5f, 3.2f, 3.2f, r.mid);
    c.Set(7, 6, r.light);
    c.Set(6, 7, r.light);
  }
}

PixelImage Icon16(void (*draw)(PixelCanvas&)) {
  PixelCanvas c(16, 16);
  draw(c);
  c.Outline();
  return c.Take(16);
}

void Lock(PixelCanvas& c) {
  const Ramp& s = R(RampId::Steel);
  c.FillEllipse(8, 6, 4, 4, s.mid);
  // Cuts the hole of the shackle. The body is painted afterwards and hides the lower half of both
  // ring and hole.
  c.FillEllipse(8, 6, 2, 2.5f, Palette::kClear);
  c.FillRect(3, 7, 10, 8, R(RampId::Gold).mid);
  c.Line(3, 7, 12, 7, R(RampId::Gold).light);
  c.FillRect(7, 9, 2, 3, Palette::kOutline);
}

void CoinIcon(PixelCanvas& c) {
  const Ramp& g = R(RampId::Gold);
  c.FillEllipse(8, 8, 6, 6, g.dark);
  // Shifted half a pixel up and left, so the dark rim is about 0.5 wide on the left and 1.5 on the
  // right, like a shadow.
  c.FillEllipse(7.5f, 7.5f, 5, 5, g.mid);
  c.FillRect(7, 5, 2, 6, g.light);
}

void DiamondIcon(PixelCanvas& c) {
  const Ramp& r = R(RampId::Ice);
  c.FillTriangle(2, 6, 13, 6, 8, 14, r.mid);
  c.FillRect(4, 3, 8, 3, r.light);
  c.Line(2, 6, 13, 6, r.dark);
  c.Set(5, 4, Palette::kWhite);
}

void PowerIcon(PixelCanvas& c) {  // a lightning bolt: combat power
  const Ramp& f = R(RampId::Fire);
  c.FillTriangle(9, 1, 4, 9, 9, 9, f.light);
  c.FillTriangle(7, 7, 12, 7, 6, 15, f.mid);
}

void CloseIcon(PixelCanvas& c) {
  const Ramp& r = R(RampId::Fire);
  c.FillEllipse(8, 8, 6.5f, 6.5f, r.mid);
  // Two passes one column apart make both strokes of the cross two pixels wide.
  for (int d = -1; d <= 0; ++d) {
    c.Line(5 + d, 5, 10 + d, 10, Palette::kWhite);
    c.Line(10 + d, 5, 5 + d, 10, Palette::kWhite);
  }
}

void ArrowLeft(PixelCanvas& c) {
  const Ramp& g = R(RampId::Gold);
  c.FillTriangle(2, 8, 9, 2, 9, 14, g.mid);
  c.FillRect(9, 6, 5, 5, g.mid);
  c.Line(3, 8, 9, 3, g.light);
}

PixelImage ArrowIcon(bool right) {
  PixelImage image = Icon16(ArrowLeft);
  // The right arrow is the finished left one with each pixel row reversed, so shape, highlight and
  // outline mirror exactly and only one arrow has to be maintained.
  if (right)
    for (int y = 0; y < image.height; ++y)
      std::reverse(image.pixels.begin() + y * image.width, image.pixels.begin() + (y + 1) * image.width);
  return image;
}

PixelImage RedDot() {
  // At 16 pixels per unit this canvas is half a unit wide, half the size of the other icons.
  PixelCanvas c(8, 8);
  c.FillEllipse(4, 4, 3, 3, R(RampId::Fire).dark);
  c.FillEllipse(4, 4, 2.4f, 2.4f, R(RampId::Fire).mid);
  c.Set(3, 2, R(RampId::Fire).light);
  c.Outline();
  return c.Take(16);
}

PixelImage White() {
  PixelCanvas c(1, 1);
  c.Set(0, 0, Palette::kWhite);
  return c.Take(16);
}

// The title banner: a red ribbon with gold edges, a shield with a crossed sword and stars.
PixelImage Title() {
  const Ramp& fire = R(RampId::Fire);
  const Ramp& gold = R(RampId::Gold);
  PixelCanvas c(64, 24);
  c.FillRect(4, 8, 56, 10, fire.mid);
  c.Line(4, 8, 59, 8, gold.light);
  c.Line(4, 17, 59, 17, gold.dark);
  c.FillTriangle(0, 9, 4, 13, 0, 17, fire.dark);
  c.FillTriangle(63, 9, 59, 13, 63, 17, fire.dark);
  // The shield goes over the ribbon and hides its middle. The blue field repeats the shape two
  // pixels further in, which leaves a gold rim.
  c.FillRect(24, 2, 16, 14, gold.mid);
  c.FillTriangle(24, 15, 39, 15, 32, 22, gold.mid);
  c.FillRect(26, 4, 12, 11, R(RampId::Ice).dark);
  c.FillTriangle(26, 14, 37, 14, 32, 19, R(RampId::Ice).dark);
  c.Line(27, 17, 37, 3, R(RampId::Steel).light);
  c.Line(28, 17, 38, 3, R(RampId::Steel).mid);
  c.Line(28, 12, 32, 15, gold.light);
  // The sparkles sit in mirrored pairs: 10 and 53, like 17 and 46, add up to 63, the last column.
  for (int x : {10, 17, 46, 53}) c.Set(x, 12, Palette::kWhite), c.Set(x - 1, 13, gold.light), c.Set(x + 1, 13, gold.light);
  c.Outline();
  return c.Take(16);
}

// Numbers below kPotionKinds come from the potion art; of the rest, 25 to 27 have drawings of
// their own and whatever remains falls to the skull. A new number therefore needs its own branch,
// and its upper limit is checked in Draw.
PixelImage EffectIcon(int n) {
  if (n < ItemArt::kPotionKinds) return ItemArt::Potion(n);
  PixelCanvas c(16, 16);
  if (n == 25) {  // speed-up mushroom
    c.FillEllipse(8, 7, 6, 4, R(RampId::Fire).mid);
    c.FillRect(6, 9, 4, 5, R(RampId::Bone).light);
    c.Set(5, 5, Palette::kWhite), c.Set(10, 6, Palette::kWhite);
    c.Line(0, 12, 3, 12, R(RampId::Ice).light);
  } else if (n == 26) {  // no ads: a play sign struck through
    c.FillRect(2, 3, 12, 10, R(RampId::Gold).mid);
    c.FillTriangle(6, 5, 6, 11, 10, 8, Palette::kWhite);
    // Drawn last so that the stroke crosses both the sign and the play symbol.
    c.Line(2, 13, 14, 2, R(RampId::Fire).dark);
  } else if (n == 27) {  // weapon resonance: crossed swords
    c.Line(2, 13, 12, 3, R(RampId::Steel).light);
    c.Line(13, 13, 3, 3, R(RampId::Steel).light);
    c.Line(2, 10, 5, 13, R(RampId::Gold).mid);
    c.Line(10, 13, 13, 10, R(RampId::Gold).mid);
  } else {  // negative status: a poisoned skull
    c.FillEllipse(8, 7, 5, 4.5f, R(RampId::Slime).light);
    c.FillRect(6, 10, 5, 4, R(RampId::Slime).mid);
    c.FillRect(5, 6, 2, 2, Palette::kOutline);
    c.FillRect(9, 6, 2, 2, Palette::kOutline);
  }
  c.Outline();
  return c.Take(16);
}

}  // namespace

std::span<const std::string_view> UiArt::FeatureIcons() { return FeatureIconArt::Names(); }

// Returns the border in pixels, or 0 for a sprite that is not sliced. A new stretchable sprite has
// to be entered here as well as in Draw.
int UiArt::NineSliceBorder(std::string_view name) {
  // Draws the bar only to learn whether the name exists. The border is 3 because a bar is 8 pixels
  // high: 3 + 3 leaves 2 rows to stretch, while 6 + 6 would not fit.
  if (name.starts_with("ui/bar_")) return Draw(name) ? 3 : 0;
  for (std::string_view sliced : {"ui/panel", "ui/panel_dark", "ui/button", "ui/button_green", "ui/button_red",
                                  "ui/button_blue", "ui/tab", "ui/tab_on", "ui/slot", "ui/select"})
    if (name == sliced) return 6;
  // The number parser accepts no sign or leading zero, so "ui/slot_q3" gives 6 and "ui/slot_q03"
  // gives 0, and only the upper limit needs a test.
  auto q = SpriteName::PrefixedNumber(name, "ui/slot_q");
  return q && *q < kQualities ? 6 : 0;
}

std::optional<PixelImage> UiArt::Draw(std::string_view name) {
  if (!name.starts_with("ui/")) return std::nullopt;
  std::string_view n = name.substr(3);
  if (n == "panel" || n == "panel_dark") return Panel(n == "panel_dark");
  if (n == "button") return Button(R(RampId::Wood));
  if (n == "button_green") return Button(R(RampId::Slime));
  if (n == "button_red") return Button(R(RampId::Fire));
  if (n == "button_blue") return Button(R(RampId::Ice));
  if (n == "tab" || n == "tab_on") return Tab(n == "tab_on");
  if (n == "slot") return Slot(-1);
  if (n == "select") return Select();
  // A well-formed number that is too large ends the search here with no image instead of trying
  // the later names. Writing std::optional explicitly gives both branches of the conditional a
  // common type.
  if (auto q = SpriteName::PrefixedNumber(n, "slot_q")) return *q < kQualities ? std::optional{Slot(*q)} : std::nullopt;
  if (n == "bar_bg" || n == "bar_hp" || n == "bar_exp" || n == "bar_mp") return Bar(n.substr(4));
  if (n == "star" || n == "star_empty") {
    PixelCanvas c(16, 16);
    // Star takes a ramp and a flag besides the canvas, so it cannot go through Icon16 and repeats
    // its outline and export steps.
    Star(c, n == "star" ? R(RampId::Gold) : R(RampId::Shadow), n == "star");
    c.Outline();
    return c.Take(16);
  }
  if (n == "lock") return Icon16(Lock);
  if (n == "coin") return Icon16(CoinIcon);
  if (n == "diamond") return Icon16(DiamondIcon);
  if (n == "power") return Icon16(PowerIcon);
  if (n == "close") return Icon16(CloseIcon);
  if (n == "arrow_left" || n == "arrow_right") return ArrowIcon(n == "arrow_right");
  if (n == "reddot") return RedDot();
  if (n == "white") return White();
  if (n == "title") return Title();
  if (auto e = SpriteName::PrefixedNumber(n, "effect")) return *e < kEffectIcons ? std::optional{EffectIcon(*e)} : std::nullopt;
  if (n.starts_with("icon_")) return FeatureIconArt::Draw(n.substr(5));
  // No range test is needed for talents and tickets, as both Draw functions reject numbers outside
  // their tables.
  if (auto t = SpriteName::PrefixedNumber(n, "talent")) return TalentArt::Draw(*t);
  if (auto d = SpriteName::PrefixedNumber(n, "ticket")) return TicketArt::Draw(*d);
  // Last resort for names not matched above, including ones like "talentx" whose number does not
  // parse.
  return DailyArt::Draw(n);
}

}  // namespace game
