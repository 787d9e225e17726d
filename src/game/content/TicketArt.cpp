/*
 * Paints a dungeon ticket in two layers: a paper strip with perforation and side notches, then an
 * emblem outlined separately and laid over it. The table gives the paper colour and emblem painter
 * for a dungeon number, which Draw checks before the lookup.
 */
#include "game/content/TicketArt.hpp"

#include <array>

#include "game/content/PixelCanvas.hpp"

namespace game {

namespace {

const Ramp& R(RampId id) { return Palette::Get(id); }

// The emblems sit right of the ticket's perforation, in x 6..13, y 4..11.
void Skull(PixelCanvas& c) {
  const Ramp& b = R(RampId::Bone);
  c.FillEllipse(10, 7, 3.5f, 3, b.light);
  c.FillRect(8, 9, 5, 3, b.light);
  c.Set(9, 7, Palette::kOutline), c.Set(11, 7, Palette::kOutline);
  c.Set(10, 11, b.dark);
}

void Arrow(PixelCanvas& c) {  // experience: an arrow up
  const Ramp& s = R(RampId::Slime);
  // The base on row 8 is also the first row of the shaft, so head and shaft join.
  c.FillTriangle(10, 3, 6, 8, 14, 8, s.light);
  c.FillRect(9, 8, 3, 4, s.light);
}

void Coin(PixelCanvas& c) {
  const Ramp& g = R(RampId::Gold);
  c.FillEllipse(10, 8, 3.5f, 3.5f, g.mid);
  c.FillRect(10, 6, 1, 4, g.light);
}

void Gem(PixelCanvas& c) {
  const Ramp& i = R(RampId::Ice);
  c.FillTriangle(6, 7, 14, 7, 10, 12, i.light);
  c.FillRect(8, 4, 5, 3, Palette::kWhite);
}

void Hammer(PixelCanvas& c) {  // refine: a smith's hammer
  c.Line(7, 12, 11, 6, R(RampId::Wood).light);
  c.FillRect(9, 3, 5, 3, R(RampId::Steel).light);
}

// The row position in the table is the dungeon number.
struct Ticket {
  RampId paper;
  void (*emblem)(PixelCanvas&);
};

constexpr std::array<Ticket, TicketArt::kDungeons> kTickets{{
    {RampId::Fire, Skull}, {RampId::Slime, Arrow}, {RampId::Wood, Coin}, {RampId::Ice, Gem}, {RampId::Poison, Hammer},
}};

}  // namespace

std::optional<PixelImage> TicketArt::Draw(int dungeon) {
  if (dungeon < 0 || dungeon >= kDungeons) return std::nullopt;
  const Ticket& t = kTickets[dungeon];
  const Ramp& r = R(t.paper);
  PixelCanvas c(16, 16);
  // The paper fills x 1 to 14 and y 3 to 12, leaving the border pixels free for the outline.
  c.FillRect(1, 3, 14, 10, r.mid);
  c.Line(1, 3, 14, 3, r.light);
  c.Line(1, 12, 14, 12, r.dark);
  for (int y = 4; y < 12; y += 2) c.Set(4, y, r.dark);
  // Clears two pixels on each short side. This must come before the outline, which then follows
  // the notches.
  for (int y : {7, 8}) c.Set(1, y, Palette::kClear), c.Set(14, y, Palette::kClear);
  c.FillRect(2, 5, 1, 6, r.light);
  c.Outline();
  PixelCanvas emblem(16, 16);
  t.emblem(emblem);
  emblem.Outline();
  c.Overlay(emblem);
  return c.Take(16);
}

}  // namespace game
