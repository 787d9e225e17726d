/*
 * Paints the icon for a talent number: one small emblem painter runs on a 16 x 16 canvas, and the
 * result is laid over a coloured disc. A constant table indexed by talent number pairs the painter
 * with its disc colour, and TalentArt::Draw checks the number, looks up the pair and composes the
 * two layers. The painters keep no state and work back to front, so a later stroke covers an
 * earlier one and the order of their calls matters. Row 0 is the top row, so a larger y is lower
 * in the icon.
 */
#include "game/content/TalentArt.hpp"

#include <array>
#include <cmath>

#include "game/content/ItemArt.hpp"
#include "game/content/PixelCanvas.hpp"

namespace game {

namespace {

const Ramp& R(RampId id) { return Palette::Get(id); }

// The weapon talents show a look of the family they strengthen.
void Look(PixelCanvas& c, int family, int look) {
  // When there is no canvas for this family and look, the emblem stays blank and the icon is just
  // its disc.
  if (std::optional<PixelCanvas> item = ItemArt::LookCanvas(family, look)) c.Overlay(*item);
}

// A table entry can only hold a function that takes a canvas, so these four wrappers fix the
// family and look numbers.
void Blades(PixelCanvas& c) { Look(c, 1, 16); }
void Bow(PixelCanvas& c) { Look(c, 2, 1); }
void Sword(PixelCanvas& c) { Look(c, 3, 1); }
void Staff(PixelCanvas& c) { Look(c, 4, 1); }

void Pierce(PixelCanvas& c) {  // an arrow through a plate
  c.FillRect(7, 3, 3, 10, R(RampId::Steel).mid);
  c.Line(7, 3, 7, 12, R(RampId::Steel).light);
  // The shaft on row 8 is drawn after the plate in columns 7 to 9, so it passes in front of it.
  c.Line(2, 8, 12, 8, R(RampId::Wood).light);
  c.FillTriangle(11, 5, 11, 11, 14, 8, R(RampId::Steel).light);
  c.Line(2, 6, 3, 8, R(RampId::Fire).mid);
  c.Line(2, 10, 3, 8, R(RampId::Fire).mid);
}

void Attack(PixelCanvas& c) {  // crossed swords
  c.Line(3, 12, 12, 3, R(RampId::Steel).light);
  c.Line(12, 12, 3, 3, R(RampId::Steel).light);
  c.Line(2, 10, 5, 13, R(RampId::Gold).mid);
  c.Line(10, 13, 13, 10, R(RampId::Gold).mid);
  // This spark lies on the first blade, where x + y is 15, right beside the crossing; drawn
  // earlier, the blades would cover it.
  c.Set(8, 7, R(RampId::Fire).light);
}

// The lobes span x 2.5 to 8.5 and 7.5 to 13.5, so they overlap in the middle, and the triangle
// closes them to a point at (8, 13). The ramp is a parameter because Life and WeakLife share the
// shape in different colours.
void Heart(PixelCanvas& c, const Ramp& r) {
  c.FillEllipse(5.5f, 6, 3, 3, r.mid);
  c.FillEllipse(10.5f, 6, 3, 3, r.mid);
  c.FillTriangle(3, 7, 13, 7, 8, 13, r.mid);
  c.Set(5, 5, r.light);
  c.Set(4, 6, r.light);
}

void Life(PixelCanvas& c) { Heart(c, R(RampId::Fire)); }

void Defence(PixelCanvas& c) {  // a shield with a gold boss
  const Ramp& s = R(RampId::Steel);
  c.FillRect(4, 3, 8, 6, s.mid);
  // The triangle starts on row 8, the last row of the rectangle above, so no gap can show between
  // the two parts.
  c.FillTriangle(4, 8, 11, 8, 8, 13, s.mid);
  c.Line(5, 4, 5, 9, s.light);
  c.FillEllipse(8, 7, 1.5f, 1.5f, R(RampId::Gold).light);
}

void Dodge(PixelCanvas& c) {  // a feather with speed lines
  const Ramp& b = R(RampId::Bone);
  c.FillEllipse(9, 7, 2.5f, 5, b.light);
  c.Line(6, 13, 11, 3, b.dark);
  for (int y : {5, 8, 11}) c.Line(1, y, 3, y, R(RampId::Ice).light);
}

void Aim(PixelCanvas& c) {  // a target
  // The discs go from large to small; each covers the middle of the one before, which leaves rings
  // two pixels wide. In the reverse order only the largest would remain.
  c.FillEllipse(8, 8, 6, 6, R(RampId::Fire).mid);
  c.FillEllipse(8, 8, 4, 4, Palette::kWhite);
  c.FillEllipse(8, 8, 2, 2, R(RampId::Fire).mid);
  c.Line(13, 3, 9, 7, R(RampId::Wood).light);
}

void Crit(PixelCanvas& c) {  // a lightning bolt
  const Ramp& g = R(RampId::Gold);
  c.FillTriangle(10, 1, 4, 9, 9, 9, g.light);
  c.FillTriangle(7, 7, 12, 7, 6, 15, g.mid);
}

void Burst(PixelCanvas& c) {  // an explosion: crit damage
  for (int i = 0; i < 8; ++i) {
    // An eighth of a turn per ray, in radians. Rounding keeps the diagonal rays even: for i = 1
    // the end is 8 + 4.6 = 12.6, so 13, and for i = 3 it is 3.4, so 3, both five pixels from the
    // centre; truncation would give 12 and 3.
    float a = i * 0.7853982f;
    c.Line(8, 8, static_cast<int>(std::lround(8 + 6.5f * std::cos(a))), static_cast<int>(std::lround(8 + 6.5f * std::sin(a))),
           R(RampId::Fire).mid);
  }
  // Drawn after the rays to cover the knot where they meet.
  c.FillEllipse(8, 8, 3.5f, 3.5f, R(RampId::Fire).light);
  c.FillEllipse(8, 8, 1.5f, 1.5f, R(RampId::Gold).light);
}

void Resist(PixelCanvas& c) {  // an ice crystal ward
  const Ramp& i = R(RampId::Ice);
  c.FillTriangle(8, 1, 3, 8, 13, 8, i.light);
  c.FillTriangle(3, 8, 13, 8, 8, 15, i.mid);
  c.Line(8, 3, 8, 13, Palette::kWhite);
}

void Insight(PixelCanvas& c) {  // an open book with a spark
  const Ramp& b = R(RampId::Bone);
  c.FillRect(2, 6, 6, 7, b.light);
  c.FillRect(8, 6, 6, 7, b.mid);
  // The spine takes column 8, the first column of the right page, and runs one row below both
  // pages.
  c.Line(8, 6, 8, 13, R(RampId::Wood).dark);
  for (int y : {8, 10}) c.Line(3, y, 6, y, R(RampId::Shadow).mid), c.Line(9, y, 12, y, R(RampId::Shadow).mid);
  c.Set(8, 2, R(RampId::Gold).light);
  c.Line(7, 3, 9, 3, R(RampId::Gold).light);
  c.Set(8, 4, R(RampId::Gold).light);
}

// Covers x 10 to 14 and y 8 to 14, so callers draw it last and keep important detail out of that
// corner.
void DownArrow(PixelCanvas& c) {  // the fields weaken the enemy: a small red arrow down
  c.FillTriangle(10, 11, 14, 11, 12, 14, R(RampId::Fire).mid);
  c.FillRect(11, 8, 3, 3, R(RampId::Fire).mid);
}

void WeakAttack(PixelCanvas& c) {  // a broken blade
  c.Line(2, 13, 6, 9, R(RampId::Gold).mid);
  c.Line(5, 9, 7, 7, R(RampId::Steel).light);
  c.Line(9, 5, 12, 2, R(RampId::Steel).light);
  c.Line(3, 10, 5, 12, R(RampId::Gold).light);
  DownArrow(c);
}

void Slow(PixelCanvas& c) {  // a snail
  const Ramp& w = R(RampId::Wood);
  c.FillRect(2, 11, 11, 2, R(RampId::Slime).mid);
  c.FillEllipse(8, 7.5f, 4, 4, w.mid);
  c.FillEllipse(8, 7.5f, 2, 2, w.light);
  c.Set(8, 7, w.dark);
  c.Line(2, 11, 1, 8, R(RampId::Slime).light);
  DownArrow(c);
}

void WeakLife(PixelCanvas& c) {  // a cracked green heart
  Heart(c, R(RampId::Poison));
  // The crack is one broken line: each stroke starts where the previous one ended, so moving a
  // joint means changing two calls.
  c.Line(8, 4, 7, 7, Palette::kOutline);
  c.Line(7, 7, 9, 9, Palette::kOutline);
  c.Line(9, 9, 8, 12, Palette::kOutline);
}

void Lethal(PixelCanvas& c) {  // a skull
  const Ramp& b = R(RampId::Bone);
  c.FillEllipse(8, 7, 5, 4.5f, b.light);
  c.FillRect(5, 10, 7, 4, b.light);
  c.FillRect(5, 6, 2, 3, Palette::kOutline);
  c.FillRect(10, 6, 2, 3, Palette::kOutline);
  c.Set(8, 10, Palette::kOutline);
  // The teeth gaps sit on row 13, the bottom row of the jaw, which covers rows 10 to 13.
  for (int x : {6, 8, 10}) c.Set(x, 13, b.dark);
}

void Drain(PixelCanvas& c) {  // a blood drop with a green plus
  const Ramp& f = R(RampId::Fire);
  c.FillEllipse(7, 10, 4, 4, f.mid);
  c.FillTriangle(3, 9, 11, 9, 7, 1, f.mid);
  c.Set(5, 9, f.light);
  c.FillRect(12, 2, 1, 5, R(RampId::Slime).light);
  c.FillRect(10, 4, 5, 1, R(RampId::Slime).light);
}

void Poach(PixelCanvas& c) {  // a stack of coins
  const Ramp& g = R(RampId::Gold);
  for (int i = 0; i < 3; ++i) {
    // Coins are stacked from the bottom up at centres 12.5, 9.5 and 6.5. They are four rows high
    // but only three apart, so each new coin overlaps the one below it.
    c.FillEllipse(7, 12.5f - i * 3, 5, 2, g.mid);
    c.Line(3, 12 - i * 3, 11, 12 - i * 3, g.light);
  }
  c.FillEllipse(12, 4, 2.5f, 2.5f, g.light);
}

void Strength(PixelCanvas& c) {  // a dumbbell
  const Ramp& s = R(RampId::Steel);
  c.FillRect(4, 7, 8, 2, s.light);
  c.FillRect(1, 4, 3, 8, s.mid);
  c.FillRect(12, 4, 3, 8, s.mid);
  c.Line(1, 4, 1, 11, s.dark);
  c.Line(12, 4, 12, 11, s.dark);
}

void Vigour(PixelCanvas& c) {  // a drumstick: constitution
  c.FillEllipse(6.5f, 6.5f, 4.5f, 4, R(RampId::Wood).mid);
  c.Set(5, 4, R(RampId::Wood).light);
  c.Line(9, 9, 12, 12, R(RampId::Bone).light);
  c.FillEllipse(13, 13, 1.5f, 1.5f, R(RampId::Bone).light);
  c.FillEllipse(12, 14, 1, 1, R(RampId::Bone).light);
}

void Wisdom(PixelCanvas& c) {  // a crystal orb on a stand
  const Ramp& p = R(RampId::Poison);
  c.FillEllipse(8, 6.5f, 5, 5, p.mid);
  c.FillEllipse(6.5f, 5, 1.5f, 1.5f, p.light);
  c.FillRect(4, 12, 8, 2, R(RampId::Gold).mid);
  c.FillRect(6, 11, 4, 1, R(RampId::Gold).dark);
}

void Agility(PixelCanvas& c) {  // double chevrons forward
  const Ramp& s = R(RampId::Slime);
  for (int x : {2, 8}) {
    c.FillTriangle(x, 3, x + 6, 8, x, 13, s.light);
    // Filling with the clear colour cuts a notch that turns the solid triangle into a chevron. The
    // cut has to follow its own triangle, and it comes before the outline, which then also edges
    // the notch.
    c.FillTriangle(x, 6, x + 3, 8, x, 10, Palette::kClear);
  }
}

void Soul(PixelCanvas& c) {  // a soldier's ghost with a helmet crest
  const Ramp& i = R(RampId::Ice);
  c.FillEllipse(8, 7, 5, 5, i.light);
  c.FillRect(3, 7, 11, 6, i.light);
  // Three separate tails of two pixels below the body give the ghost its ragged hem.
  for (int x : {4, 8, 12}) c.Set(x, 13, i.light), c.Set(x, 14, i.light);
  c.FillRect(5, 6, 2, 2, Palette::kOutline);
  c.FillRect(10, 6, 2, 2, Palette::kOutline);
  c.Line(6, 1, 10, 1, R(RampId::Fire).mid);
}

using Drawer = void (*)(PixelCanvas&);
// One table row; its position is the talent number, so inserting or swapping rows changes which
// icon a talent gets. The array size is fixed by kTalents: an extra row does not compile, but a
// missing one would leave a null draw pointer that Draw then calls.
struct Talent {
  Drawer draw;
  RampId disc;
};

// Disc colours: weapons wood, combat stats steel, the fields that weaken monsters poison,
// attributes ice, the summon shadow.
constexpr std::array<Talent, TalentArt::kTalents> kTalentLooks{{
    {Blades, RampId::Wood},      {Bow, RampId::Wood},       {Sword, RampId::Wood},     {Staff, RampId::Wood},
    {Pierce, RampId::Steel},     {Attack, RampId::Steel},   {Life, RampId::Steel},     {Defence, RampId::Steel},
    {Dodge, RampId::Steel},      {Aim, RampId::Steel},      {Crit, RampId::Steel},     {Burst, RampId::Steel},
    {Resist, RampId::Steel},     {Insight, RampId::Steel},  {WeakAttack, RampId::Poison}, {Slow, RampId::Poison},
    {WeakLife, RampId::Poison},  {Lethal, RampId::Poison},  {Drain, RampId::Poison},   {Poach, RampId::Poison},
    {Strength, RampId::Ice},     {Vigour, RampId::Ice},     {Wisdom, RampId::Ice},     {Agility, RampId::Ice},
    {Soul, RampId::Shadow},
}};

}  // namespace

// Gives no image for a number outside 0 to kTalents - 1; for example 6 gives the heart on a steel
// disc and 25 gives nothing.
std::optional<PixelImage> TalentArt::Draw(int talent) {
  if (talent < 0 || talent >= kTalents) return std::nullopt;
  const Talent& look = kTalentLooks[talent];
  PixelCanvas emblem(16, 16);
  look.draw(emblem);
  // The emblem is outlined on its own canvas, because an outline only goes on transparent pixels
  // and over the filled disc there would be none around the shape.
  emblem.Outline();
  PixelCanvas c(16, 16);
  c.FillEllipse(8, 8, 7, 7, R(look.disc).dark);
  c.Outline();
  // Only opaque emblem pixels are copied, so the disc stays visible around and inside the emblem.
  c.Overlay(emblem);
  return c.Take(16);
}

}  // namespace game
