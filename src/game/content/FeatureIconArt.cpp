/*
 * Paints the feature icons in code. Draw looks the feature up in kDrawn, hands its painter a blank
 * 16 x 16 canvas, then outlines the result and takes the image; the potion and equipment icons are
 * borrowed from ItemArt instead. The painters work by layering, so the order of their calls
 * decides what stays visible. Names() comes from a separate list, which has to be kept in step
 * with what Draw accepts.
 */
#include "game/content/FeatureIconArt.hpp"

#include <array>
#include <cmath>

#include "game/content/ItemArt.hpp"
#include "game/content/PixelCanvas.hpp"

namespace game {

namespace {

const Ramp& R(RampId id) { return Palette::Get(id); }

void Shop(PixelCanvas& c) {  // a coin purse
  const Ramp& w = R(RampId::Wood);
  // The ellipse is the pouch, the dark block its neck and the gold line the drawstring, with a
  // coin painted last on the front.
  c.FillEllipse(8, 10, 6, 5, w.mid);
  c.FillRect(5, 3, 6, 3, w.dark);
  c.Line(4, 5, 11, 5, R(RampId::Gold).mid);
  c.FillEllipse(8, 10, 2, 2, R(RampId::Gold).light);
}

void Wheel(PixelCanvas& c) {
  constexpr RampId kSectors[4] = {RampId::Fire, RampId::Gold, RampId::Ice, RampId::Slime};
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      float dx = x + 0.5f - 8, dy = y + 0.5f - 8;
      // Keeps pixels within about 6.5 of the centre, which is rows 2 to 13, leaving room above for
      // the pointer.
      if (dx * dx + dy * dy > 42) continue;
      // Adding pi moves the angle into 0 to 2 pi, and dividing by half pi numbers the quarters.
      // The lower right pixel next to the centre has angle pi / 4, giving 2.5 and so sector 2,
      // ice. The modulo folds the upper limit back to 0.
      int sector = static_cast<int>((std::atan2(dy, dx) + 3.1415927f) / 1.5707964f) % 4;
      c.Set(x, y, R(kSectors[sector]).mid);
    }
  c.FillEllipse(8, 8, 1.5f, 1.5f, Palette::kWhite);
  c.Line(8, 0, 8, 2, R(RampId::Steel).light);
}

void SignIn(PixelCanvas& c) {  // a calendar page
  c.FillRect(2, 3, 12, 11, R(RampId::Bone).light);
  c.FillRect(2, 3, 12, 3, R(RampId::Fire).mid);
  // Rows 8, 10 and 12 with columns 4, 7 and 10 make nine day marks. The red pixel set afterwards
  // recolours the last one of the middle row.
  for (int y = 8; y < 13; y += 2)
    for (int x = 4; x < 13; x += 3) c.Set(x, y, R(RampId::Shadow).mid);
  c.Set(10, 10, R(RampId::Fire).mid);
}

void Tasks(PixelCanvas& c) {  // a list with a check mark
  c.FillRect(3, 2, 10, 12, R(RampId::Bone).light);
  // The text lines begin at column 7 to leave the left side to the check mark.
  for (int y = 5; y < 12; y += 3) c.Line(7, y, 11, y, R(RampId::Shadow).mid);
  c.Line(4, 7, 5, 8, R(RampId::Slime).mid);
  c.Line(5, 8, 7, 4, R(RampId::Slime).mid);
}

void Pets(PixelCanvas& c) {  // a paw print
  const Ramp& p = R(RampId::Wood);
  c.FillEllipse(8, 10.5f, 3.5f, 3, p.mid);
  // The explicit first pair fixes the element type, which lets the others be plain braces. The
  // toes mirror each other about column 8.
  for (auto [x, y] : {std::pair{3.5f, 6.5f}, {6.5f, 4}, {9.5f, 4}, {12.5f, 6.5f}}) c.FillEllipse(x, y, 1.5f, 1.8f, p.light);
}

void Handbook(PixelCanvas& c) {
  c.FillRect(3, 2, 10, 12, R(RampId::Wood).mid);
  // The page strip is one row shorter than the cover at top and bottom, so the cover frames it.
  c.FillRect(11, 3, 2, 10, R(RampId::Bone).light);
  c.FillEllipse(7, 8, 2.5f, 2.5f, R(RampId::Gold).mid);
  c.Set(7, 8, R(RampId::Fire).mid);
}

void Map(PixelCanvas& c) {
  c.FillRect(2, 3, 12, 10, R(RampId::Bone).mid);
  // Two dark folds divide the sheet into three panels; the route and the red cross are drawn over
  // them.
  c.Line(5, 3, 5, 12, R(RampId::Bone).dark);
  c.Line(10, 3, 10, 12, R(RampId::Bone).dark);
  c.Line(3, 10, 7, 6, R(RampId::Wood).mid);
  c.Line(11, 5, 13, 7, R(RampId::Fire).mid);
  c.Line(13, 5, 11, 7, R(RampId::Fire).mid);
}

void Realm(PixelCanvas& c) {  // a swirling portal
  const Ramp& p = R(RampId::Poison);
  c.FillEllipse(8, 8, 6, 7, p.dark);
  for (int i = 0; i < 28; ++i) {
    // The spiral makes almost two turns while its radius grows from 1 to about 5.9, so it stays
    // inside the dark ellipse and leaves a rim.
    float a = i * 0.45f, r = 1 + i * 0.18f;
    c.Set(static_cast<int>(8 + r * std::cos(a)), static_cast<int>(8 + r * std::sin(a)), i % 2 ? p.light : p.mid);
  }
}

void Tower(PixelCanvas& c) {
  const Ramp& s = R(RampId::Steel);
  c.FillRect(5, 4, 6, 11, s.mid);
  // Merlons stand at columns 4, 6, 8 and 10. The band painted next covers their lower row, so the
  // gaps show in row 2 alone.
  for (int x = 4; x < 12; x += 2) c.FillRect(x, 2, 1, 2, s.mid);
  c.FillRect(4, 3, 8, 2, s.mid);
  c.FillRect(7, 7, 2, 3, Palette::kOutline);
  c.Set(7, 7, R(RampId::Gold).light);
  c.FillRect(7, 12, 2, 3, R(RampId::Wood).dark);
}

void Settings(PixelCanvas& c) {  // a cog
  const Ramp& s = R(RampId::Steel);
  for (int i = 0; i < 8; ++i) {
    float a = i * 0.7853982f;
    // The teeth sit 45 degrees apart and reach 7 pixels from the centre, 2 beyond the body that is
    // filled over their inner ends.
    c.FillEllipse(8 + 5.5f * std::cos(a), 8 + 5.5f * std::sin(a), 1.5f, 1.5f, s.mid);
  }
  c.FillEllipse(8, 8, 5, 5, s.mid);
  c.FillEllipse(8, 8, 2, 2, s.dark);
}

void Offline(PixelCanvas& c) {  // a crescent moon
  c.FillEllipse(8, 8, 6, 6, R(RampId::Gold).light);
  // Painting with the clear colour bites the crescent out of the disc. It has to come before the
  // outline, which then follows the curved cut.
  c.FillEllipse(11, 6, 5, 5, Palette::kClear);
  c.Set(12, 11, Palette::kWhite);
  c.Set(13, 13, Palette::kWhite);
}

void Beast(PixelCanvas& c) {  // a horned beast head
  const Ramp& f = R(RampId::Fire);
  c.FillEllipse(8, 9, 5, 5, f.mid);
  // The horns start at the top of the head and lean outwards to row 1.
  c.Line(4, 6, 2, 1, R(RampId::Bone).light);
  c.Line(11, 6, 13, 1, R(RampId::Bone).light);
  c.Set(6, 8, R(RampId::Gold).light);
  c.Set(10, 8, R(RampId::Gold).light);
  c.Line(6, 12, 10, 12, Palette::kOutline);
}

void Blessing(PixelCanvas& c) {  // a sparkle in a halo
  const Ramp& g = R(RampId::Gold);
  c.FillEllipse(8, 3, 5, 1.5f, g.light);
  // Clearing the inside turns the solid ellipse into a ring. It is done before the diamond is
  // drawn, so nothing of that is erased.
  c.FillEllipse(8, 3, 3.5f, 0.8f, Palette::kClear);
  c.FillTriangle(8, 5, 5, 10, 11, 10, g.mid);
  // Shares its base on row 10 with the triangle above, forming a diamond whose arms the light line
  // then extends.
  c.FillTriangle(5, 10, 11, 10, 8, 15, g.mid);
  c.Line(2, 10, 14, 10, g.light);
}

void Gift(PixelCanvas& c) {
  c.FillRect(2, 6, 12, 9, R(RampId::Fire).mid);
  c.FillRect(2, 5, 12, 2, R(RampId::Fire).light);
  // The ribbon is painted after box and lid so that it crosses both without a break.
  c.FillRect(7, 5, 2, 10, R(RampId::Gold).mid);
  c.FillEllipse(6, 4, 2, 1.5f, R(RampId::Gold).light);
  c.FillEllipse(10, 4, 2, 1.5f, R(RampId::Gold).light);
}

void Time(PixelCanvas& c) {  // an hourglass
  const Ramp& g = R(RampId::Gold);
  c.FillRect(3, 1, 10, 2, R(RampId::Wood).mid);
  c.FillRect(3, 13, 10, 2, R(RampId::Wood).mid);
  // The two glass halves meet at (8, 8). The sand goes on afterwards, as a pile in the lower half
  // and one grain in the upper.
  c.FillTriangle(4, 3, 11, 3, 8, 8, R(RampId::Ice).light);
  c.FillTriangle(4, 12, 11, 12, 8, 8, R(RampId::Ice).light);
  c.FillTriangle(5, 12, 10, 12, 8, 10, g.mid);
  c.Set(7, 6, g.mid);
}

void User(PixelCanvas& c) {  // a helmeted adventurer
  c.FillEllipse(8, 6, 3.5f, 3.5f, R(RampId::Skin).mid);
  c.FillRect(4, 2, 8, 3, R(RampId::Steel).mid);
  // Centred on row 14 with a radius of 4, so the canvas edge cuts it off and it reads as
  // shoulders.
  c.FillEllipse(8, 14, 6, 4, R(RampId::Ice).mid);
  c.Set(6, 6, Palette::kOutline), c.Set(9, 6, Palette::kOutline);
}

void Floor(PixelCanvas& c) {  // stairs going down
  const Ramp& s = R(RampId::Steel);
  // A step starts 3 columns further right and 3 rows lower than the one before, and is 3 narrower,
  // so the right edge stays at column 13. That leaves the lower left corner for the arrow.
  for (int i = 0; i < 4; ++i) c.FillRect(2 + i * 3, 3 + i * 3, 12 - i * 3, 3, i % 2 ? s.mid : s.light);
  c.FillTriangle(3, 10, 7, 10, 5, 14, R(RampId::Gold).mid);
}

void Attr(PixelCanvas& c) {  // an upward arrow
  const Ramp& g = R(RampId::Slime);
  // The head spans columns 2 to 13 and the shaft hangs centred below it; the highlight follows the
  // left slope.
  c.FillTriangle(8, 1, 2, 8, 13, 8, g.mid);
  c.FillRect(6, 8, 4, 7, g.mid);
  c.Line(8, 2, 4, 7, g.light);
}

void Talent(PixelCanvas& c) {  // a flame
  const Ramp& f = R(RampId::Fire);
  c.FillEllipse(8, 10, 5, 5, f.mid);
  // The triangle's base is as wide as the ellipse at its middle row, so the two join into one
  // teardrop.
  c.FillTriangle(3, 10, 13, 10, 8, 1, f.mid);
  c.FillEllipse(8, 11, 2.5f, 3, f.light);
}

void Chest(PixelCanvas& c) {  // a treasure chest with a gold lock
  const Ramp& w = R(RampId::Wood);
  const Ramp& g = R(RampId::Gold);
  c.FillRect(2, 5, 12, 9, w.mid);
  c.FillRect(2, 5, 12, 3, w.light);
  // The seam comes before the straps and the lock, which therefore run over it unbroken.
  c.Line(2, 8, 13, 8, w.dark);
  c.FillRect(2, 5, 1, 9, g.mid);
  c.FillRect(13, 5, 1, 9, g.mid);
  c.FillRect(7, 7, 2, 3, g.light);
  c.Set(7, 9, Palette::kOutline);
}

void Ad(PixelCanvas& c) {  // a play button on a screen
  c.FillRect(1, 3, 14, 10, R(RampId::Shadow).dark);
  // Drawn over the filled screen on the same rectangle, so the frame replaces its border pixels.
  c.FrameRect(1, 3, 14, 10, R(RampId::Steel).mid);
  c.FillTriangle(6, 5, 6, 10, 10, 8, Palette::kWhite);
}

void Music(PixelCanvas& c) {  // a pair of eighth notes
  const Ramp& g = R(RampId::Gold);
  c.FillEllipse(4.5f, 12.5f, 2.5f, 2, g.mid);
  c.FillEllipse(11.5f, 11, 2.5f, 2, g.mid);
  // The stems rise from the right side of the note heads, and the beam below spans both, from
  // column 6 to 13.
  c.FillRect(6, 3, 1, 10, g.light);
  c.FillRect(13, 2, 1, 9, g.light);
  c.FillRect(6, 2, 8, 2, g.light);
}

void Sound(PixelCanvas& c) {  // a speaker with sound waves
  const Ramp& s = R(RampId::Steel);
  c.FillRect(2, 6, 3, 4, s.mid);
  c.FillTriangle(4, 8, 9, 2, 9, 13, s.mid);
  c.Line(11, 6, 11, 9, R(RampId::Ice).light);
  // The outer wave is bent from two lines that meet at column 14, while the inner one is a single
  // straight stroke.
  c.Line(13, 4, 14, 7, R(RampId::Ice).light);
  c.Line(14, 8, 13, 11, R(RampId::Ice).light);
}

void Energy(PixelCanvas& c) {  // a battery with a leaf
  const Ramp& g = R(RampId::Slime);
  c.FillRect(2, 4, 11, 8, R(RampId::Shadow).mid);
  c.FillRect(13, 6, 2, 4, R(RampId::Shadow).mid);
  // The charge fills five of the nine columns inside the case, leaving the rest for the leaf.
  c.FillRect(3, 5, 5, 6, g.mid);
  c.FillEllipse(10, 8, 2, 2.5f, g.light);
}

void Chat(PixelCanvas& c) {  // a speech bubble
  c.FillEllipse(8, 7, 7, 5, R(RampId::Bone).light);
  // The tail overlaps the bubble's lower edge in the same colour, so the later outline encloses
  // both as one shape.
  c.FillTriangle(3, 10, 7, 11, 2, 15, R(RampId::Bone).light);
  for (int x : {5, 8, 11}) c.Set(x, 7, R(RampId::Shadow).mid);
}

void Stuck(PixelCanvas& c) {  // a circular restart arrow
  const Ramp& f = R(RampId::Fire);
  for (int i = 0; i < 22; ++i) {
    // The dabs run from 0.9 to about 5.5 radians, clockwise on screen from the lower right to the
    // upper right. The gap that remains lies on the right, and the arrow head sits at the end of
    // the sweep.
    float a = 0.9f + i * 0.22f;
    c.FillEllipse(8 + 5.5f * std::cos(a), 8 + 5.5f * std::sin(a), 1, 1, f.light);
  }
  c.FillTriangle(10, 1, 15, 5, 9, 7, f.mid);
}

void Bag(PixelCanvas& c) {  // a tied sack
  const Ramp& w = R(RampId::Wood);
  c.FillEllipse(8, 10, 6, 5, w.mid);
  // The triangle points down into the sack, so the cloth flares above the gold tie on row 6.
  c.FillTriangle(5, 2, 11, 2, 8, 6, w.light);
  c.Line(5, 6, 11, 6, R(RampId::Gold).mid);
}

using Drawer = void (*)(PixelCanvas&);
// A painter starts from a clear canvas and leaves the outline to Draw.
struct Entry {
  std::string_view name;
  Drawer draw;
};
constexpr std::array<Entry, 27> kDrawn{{{"shop", Shop},       {"wheel", Wheel},   {"signin", SignIn},   {"tasks", Tasks},
                                        {"pets", Pets},       {"handbook", Handbook}, {"map", Map},     {"realm", Realm},
                                        {"tower", Tower},     {"settings", Settings}, {"offline", Offline}, {"beast", Beast},
                                        {"blessing", Blessing}, {"gift", Gift},   {"time", Time},       {"user", User},
                                        {"floor", Floor},     {"attr", Attr},     {"talent", Talent},   {"ad", Ad},
                                        {"chest", Chest},     {"music", Music},   {"sound", Sound},     {"energy", Energy},
                                        {"chat", Chat},       {"stuck", Stuck},   {"bag", Bag}}};

}  // namespace

std::span<const std::string_view> FeatureIconArt::Names() {
  // Has two names more than kDrawn, potion and equip, which Draw answers itself. A new icon needs
  // an entry here as well as in kDrawn.
  static constexpr std::array<std::string_view, 29> kNames{
      "shop",  "wheel",   "signin",   "tasks", "pets", "handbook", "map",  "realm",  "tower", "settings", "offline",
      "beast", "blessing", "gift",    "time",  "user", "floor",    "attr", "potion", "equip", "talent",   "ad",
      "chest", "music",  "sound",   "energy", "chat",  "stuck", "bag"};
  return kNames;
}

std::optional<PixelImage> FeatureIconArt::Draw(std::string_view feature) {
  // Borrowed images are returned as ItemArt made them, without another outline pass.
  if (feature == "potion") return ItemArt::Potion(2);
  if (feature == "equip") return ItemArt::Draw("Good_3_1");
  for (const Entry& e : kDrawn) {
    if (e.name != feature) continue;
    PixelCanvas c(16, 16);
    e.draw(c);
    // Outlining last lets the border follow the finished silhouette, cut-outs included.
    c.Outline();
    return c.Take(16);
  }
  return std::nullopt;
}

}  // namespace game
