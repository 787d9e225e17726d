/*
 * Draws the hero's separate body parts and the numbered pets, all at the pixel scale HeroArt sets.
 * Draw matches the name and calls one painter. Most painters fill flat shapes, shade their edges,
 * add details on top and end in Finish, which outlines the canvas and takes the image from it.
 * Details follow the shading so that they keep their own colours.
 */
#include "game/content/HeroArt.hpp"

#include "game/content/PixelCanvas.hpp"
#include "game/content/SpriteName.hpp"

namespace game {

namespace {

const Ramp& R(RampId id) { return Palette::Get(id); }

// Takes the image out of the canvas, so this must be a painter's last use of it.
PixelImage Finish(PixelCanvas& c) {
  c.Outline();
  return c.Take(HeroArt::kPixelsPerUnit);
}

// Each part is drawn inside a one-pixel margin that the outline fills.
PixelImage Head() {
  PixelCanvas c(10, 10);
  c.FillEllipse(5, 5, 4, 4, R(RampId::Skin).mid);
  c.ShadeEdges(R(RampId::Skin));
  c.Set(7, 5, R(RampId::Skin).dark);  // ear, on the back side
  c.Line(3, 7, 4, 7, R(RampId::Skin).dark);
  return Finish(c);
}

PixelImage Eye() {
  PixelCanvas c(2, 2);
  c.FillRect(0, 0, 2, 2, Palette::kWhite);
  c.Set(0, 1, R(RampId::Bone).light);
  // Skips Finish because the white fills the whole 2 x 2 canvas and leaves no margin for an
  // outline.
  return c.Take(HeroArt::kPixelsPerUnit);
}

PixelImage Hair() {
  const Ramp& hair = R(RampId::Wood);
  PixelCanvas c(12, 7);
  c.FillEllipse(6, 4, 5, 3.2f, hair.mid);
  c.FillRect(7, 3, 4, 3, hair.mid);
  c.Line(2, 5, 3, 6, hair.mid);
  c.ShadeEdges(hair);
  // Comes after ShadeEdges so that the highlight is not shaded over.
  c.Line(4, 2, 7, 2, hair.light);
  return Finish(c);
}

PixelImage Body() {
  const Ramp& shirt = R(RampId::Bone);
  PixelCanvas c(8, 8);
  c.FillRect(1, 1, 6, 6, shirt.mid);
  c.ShadeEdges(shirt);
  // Belt and buckle go on after the shirt is shaded; the buckle replaces one belt pixel.
  c.Line(1, 5, 6, 5, R(RampId::Wood).dark);  // belt
  c.Set(3, 5, R(RampId::Gold).mid);
  return Finish(c);
}

PixelImage Arm() {
  PixelCanvas c(3, 7);
  c.FillRect(1, 1, 1, 4, R(RampId::Bone).mid);
  // The hand continues the sleeve by one pixel, ending at row 5 to leave row 6 to the outline.
  c.FillRect(1, 5, 1, 1, R(RampId::Skin).mid);
  return Finish(c);
}

PixelImage Leg() {
  PixelCanvas c(4, 6);
  c.FillRect(1, 1, 2, 3, R(RampId::Wood).mid);
  c.FillRect(1, 4, 2, 1, R(RampId::Wood).dark);
  return Finish(c);
}

PixelImage Cloak() {
  const Ramp& cloth = R(RampId::Bone);
  PixelCanvas c(10, 12);
  // Narrow at the neck and wide at the hem; the rectangle squares off the pointed top to form
  // shoulders.
  c.FillTriangle(5, 1, 1, 10, 8, 10, cloth.light);
  c.FillRect(3, 1, 4, 2, cloth.light);
  c.Line(2, 10, 8, 10, cloth.mid);
  c.Line(5, 3, 4, 9, cloth.mid);
  return Finish(c);
}

// A pet: a round critter with features by kind, looking left.
PixelImage Pet(int kind) {
  struct Kind { RampId body; bool ears, wings, shell, horn; };
  // Indexed by kind - 1, so the order of the rows is what the pet numbers refer to. The caller
  // must pass a kind from 1 to kPetCount.
  constexpr Kind kKinds[HeroArt::kPetCount] = {
      {RampId::Slime, false, false, true, false},   // turtle: defence
      {RampId::Wood, true, true, false, false},     // owl: accuracy
      {RampId::Fire, true, false, false, false},    // fox: attack
      {RampId::Bone, true, false, false, false},    // rabbit: dodge
      {RampId::Poison, false, true, false, false},  // wisp: intelligence
      {RampId::Wood, true, false, false, true},     // boar: strength
      {RampId::Ice, false, false, false, false},    // slime: constitution
      {RampId::Gold, false, true, false, true},     // hatchling: agility
  };
  const Kind& k = kKinds[kind - 1];
  const Ramp& body = R(k.body);
  PixelCanvas c(12, 12);
  // Wings and shell come before the body, which covers their inner part and makes them look
  // attached behind it.
  if (k.wings) c.FillTriangle(7, 5, 11, 2, 10, 8, body.dark);
  if (k.shell) c.FillEllipse(7, 7, 4, 3, R(RampId::Wood).mid);
  c.FillEllipse(5.5f, 7, 3.5f, 3.2f, body.mid);
  if (k.ears) {
    // Kind 4, the rabbit, has ears up to row 1; the other eared pets stop at row 2.
    c.Line(4, 4, 3, 1 + (kind == 4 ? 0 : 1), body.mid);
    c.Line(6, 4, 7, 1 + (kind == 4 ? 0 : 1), body.mid);
  }
  if (k.horn) c.Line(2, 5, 1, 3, R(RampId::Bone).light);
  c.ShadeEdges(body);
  // The eye is a dark pixel with a white one behind it, near the left side the pet faces.
  c.Set(3, 6, Palette::kOutline);
  c.Set(4, 6, Palette::kWhite);
  c.FillRect(4, 10, 1, 1, body.dark);
  c.FillRect(7, 10, 1, 1, body.dark);
  return Finish(c);
}

}  // namespace

std::optional<PixelImage> HeroArt::Draw(std::string_view name) {
  // A number outside the range falls through to the hero names, matches none of them and yields
  // nothing.
  if (auto pet = SpriteName::PrefixedNumber(name, "pet/"); pet && *pet >= 1 && *pet <= kPetCount) return Pet(*pet);
  if (name == "hero/head") return Head();
  if (name == "hero/eye") return Eye();
  if (name == "hero/hair") return Hair();
  if (name == "hero/body") return Body();
  if (name == "hero/arm") return Arm();
  if (name == "hero/leg") return Leg();
  if (name == "hero/cloak") return Cloak();
  return std::nullopt;
}

}  // namespace game
