/*
 * Turns a monster's name and walk frame into pixels drawn entirely in code. The number in the name
 * picks a drawer and a body ramp, while a seed made from the name picks the accent colour and the
 * small extras. Render then runs the drawer, the markings and, for bosses, the crown, and puts the
 * outline on last. The seed is one running sequence: the accent takes its first value and the
 * drawer takes the next ones. A drawer must therefore use the seed the same way in every frame, or
 * the walk frames would show different monsters.
 */
#include "game/content/MonsterArt.hpp"

#include <array>

#include "game/content/NameSeed.hpp"
#include "game/content/PixelCanvas.hpp"
#include "game/content/SpriteName.hpp"

namespace game {

namespace {

constexpr Rgba kEyeWhite = Palette::kWhite;
constexpr Rgba kDark = Palette::kOutline;

// Colours a monster is drawn with: its body ramp and the ramp of its eyes and details.
struct Look {
  Ramp body, accent;
  // The drawers reduce this modulo 2, and the ghost modulo 3, so frames 2 and 3 need no poses of
  // their own.
  int frame;
};

// Eye of a left-facing monster: white with the pupil on the left.
void Eye(PixelCanvas& c, int x, int y) {
  c.Set(x, y, kDark);
  c.Set(x + 1, y, kEyeWhite);
}

// The squashed pose is wider and lower, yet both poses still fill row 15, so the slime wobbles on
// the ground instead of hopping.
void Slime(PixelCanvas& c, const Look& k, NameSeed& seed) {
  bool squash = k.frame % 2 == 1;
  c.FillEllipse(8, squash ? 12 : 11.5f, squash ? 7.5f : 6.5f, squash ? 3.8f : 4.5f, k.body.mid);
  c.FillEllipse(8, squash ? 9.5f : 8.5f, 3.5f, 2.5f, k.body.mid);
  // Shading comes before the face because it looks for empty neighbours: the feeler added later
  // would otherwise cover part of the top edge and stop its highlight.
  c.ShadeEdges(k.body);
  c.Set(5, squash ? 10 : 9, Palette::kWhite);
  Eye(c, 4, 11);
  Eye(c, 8, 11);
  c.Line(5, 13, 7, 13, k.body.dark);
  if (seed.Chance(40)) c.Line(8, 6, 9, squash ? 5 : 4, k.accent.light);
}

void Bat(PixelCanvas& c, const Look& k, NameSeed&) {
  bool up = k.frame % 2 == 0;
  c.FillTriangle(6, 7, 0, up ? 2 : 12, 5, up ? 11 : 9, k.body.dark);
  c.FillEllipse(8, 8.5f, 3, 3, k.body.mid);
  c.Line(6, 6, 5, 4, k.body.mid);
  // Only the left half matters up to here. The copy has to precede the shading, which lights the
  // left and darkens the right; mirrored afterwards, both sides would be lit alike.
  c.MirrorLeftToRight();
  c.ShadeEdges(k.body);
  c.Set(6, 8, k.accent.light);
  c.Set(9, 8, k.accent.light);
  c.Set(7, 10, Palette::kWhite);
  c.Set(8, 10, Palette::kWhite);
}

// The bones are too thin for ShadeEdges, which would turn a line one pixel wide dark, so light and
// mid tones are set by hand.
void Skeleton(PixelCanvas& c, const Look& k, NameSeed& seed) {
  int step = k.frame % 2;
  c.FillEllipse(7, 4, 3.5f, 3, k.body.light);
  c.FillRect(5, 6, 4, 2, k.body.mid);
  c.Set(5, 4, kDark);
  c.Set(8, 4, kDark);
  c.Set(5, 3, k.accent.light);
  c.Set(8, 3, k.accent.light);
  c.Line(6, 7, 8, 7, k.body.light);
  c.Line(7, 8, 7, 12, k.body.mid);
  c.Line(5, 9, 9, 9, k.body.light);
  c.Line(5, 11, 9, 11, k.body.light);
  c.Line(5, 12, 9, 12, k.body.mid);
  c.Line(6, 13, 5 - step, 15, k.body.light);
  c.Line(8, 13, 9 + step, 15, k.body.light);
  c.Line(5, 8, 3, 11, k.body.light);
  c.Line(9, 8, 11, 11, k.body.light);
  if (seed.Chance(50)) c.Line(2, 12, 2, 6, Palette::Get(RampId::Steel).light);
}

void Goblin(PixelCanvas& c, const Look& k, NameSeed& seed) {
  int step = k.frame % 2;
  Ramp tunic = Palette::Get(RampId::Wood);
  // The two legs swap lengths: in step 0 they are 3 and 2 pixels high, in step 1 they are 2 and 3,
  // so one foot always reaches row 15.
  c.FillRect(5, 13, 2, 3 - step, k.body.dark);
  c.FillRect(9, 13, 2, 2 + step, k.body.dark);
  c.FillRect(5, 9, 6, 5, tunic.mid);
  c.Line(5, 12, 10, 12, tunic.dark);
  c.FillEllipse(7.5f, 6, 4, 3.5f, k.body.mid);
  c.FillTriangle(4, 5, 0, 2, 4, 7, k.body.mid);
  c.FillTriangle(11, 5, 15, 3, 11, 7, k.body.mid);
  c.ShadeEdges(k.body);
  Eye(c, 4, 6);
  Eye(c, 8, 6);
  c.Set(3, 7, k.body.dark);
  c.Line(5, 8, 7, 8, kDark);
  // One draw decides between the two weapons, so either branch leaves the seed in the same state.
  if (seed.Chance(60)) {
    c.Line(12, 14, 13, 8, tunic.mid);
    c.FillEllipse(13.5f, 8, 1.6f, 1.8f, tunic.light);
  } else {
    c.Line(12, 14, 13, 7, Palette::Get(RampId::Steel).light);
  }
}

void Ghost(PixelCanvas& c, const Look& k, NameSeed&) {
  c.FillEllipse(8, 6.5f, 5, 5, k.body.light);
  c.FillRect(3, 7, 10, 6, k.body.light);
  // The ragged hem moves with a period of three. In frame 0 the gaps are at x = 3, 6, 9 and 12, in
  // frame 1 at 5, 8 and 11; the loose pixels below move the other way, and frame 3 looks like
  // frame 0 again.
  for (int x = 3; x < 13; ++x)
    if ((x + k.frame) % 3 != 0) c.Set(x, 13, k.body.light);
  for (int x = 3; x < 13; x += 3) c.Set(x + k.frame % 3, 14, k.body.mid);
  c.Line(12, 7, 12, 12, k.body.mid);
  c.FillRect(4, 6, 2, 2, kDark);
  c.FillRect(8, 6, 2, 2, kDark);
  c.Set(4, 6, k.accent.light);
  c.Set(8, 6, k.accent.light);
  c.FillEllipse(6, 10.5f, 1, 1.2f, kDark);
  c.Line(1, 9, 3, 10, k.body.light);
}

void Spider(PixelCanvas& c, const Look& k, NameSeed&) {
  int step = k.frame % 2;
  // Each pass draws one leg to the left and one to the right, bent at a knee and ending on row 15.
  // The knees of the two sides sit at rows 5 and 6 and trade places each step. The body is painted
  // later and hides the hips.
  for (int i = 0; i < 4; ++i) {
    int x = 4 + i * 2;
    c.Line(x, 9, x - 2, 5 + step, k.body.dark);
    c.Line(x - 2, 5 + step, x - 3, 15, k.body.dark);
    c.Line(x + 2, 9, x + 4, 5 + (1 - step), k.body.dark);
    c.Line(x + 4, 5 + (1 - step), x + 5, 15, k.body.dark);
  }
  c.FillEllipse(9.5f, 9, 4, 3.5f, k.body.mid);
  c.FillEllipse(5, 10, 2.5f, 2.5f, k.body.mid);
  c.ShadeEdges(k.body);
  c.Set(10, 8, k.accent.mid);
  c.Set(9, 9, k.accent.mid);
  c.Set(3, 9, k.accent.light);
  c.Set(5, 9, k.accent.light);
  c.Set(4, 10, k.accent.light);
  c.Set(3, 12, Palette::kWhite);
}

void Mushroom(PixelCanvas& c, const Look& k, NameSeed& seed) {
  Ramp stem = Palette::Get(RampId::Bone);
  int step = k.frame % 2;
  c.FillEllipse(8, 6, 7, 4, k.body.mid);
  // The cap is shaded while the rows below are still empty. With the stem already there, the cap's
  // bottom edge above it would get no shadow.
  c.ShadeEdges(k.body);
  // These ranges lie wholly inside the cap's ellipse, so no spot can float beside it.
  for (int i = 0; i < 3; ++i) c.Set(seed.Range(3, 12), seed.Range(3, 6), stem.light);
  c.FillRect(5, 10, 6, 4, stem.mid);
  c.Line(5, 10, 10, 10, stem.dark);
  c.FillRect(4, 14, 3, 2 - step, stem.dark);
  c.FillRect(9, 14, 3, 1 + step, stem.dark);
  Eye(c, 5, 11);
  Eye(c, 8, 11);
  c.Line(6, 13, 7, 13, stem.dark);
}

void Golem(PixelCanvas& c, const Look& k, NameSeed& seed) {
  int step = k.frame % 2;
  c.FillRect(4, 13, 3, 3 - step, k.body.dark);
  c.FillRect(9, 13, 3, 2 + step, k.body.dark);
  c.FillRect(3, 5, 10, 8, k.body.mid);
  c.FillRect(5, 1, 6, 5, k.body.mid);
  // Just the left arm drops with the step; the right one hangs still while the legs alternate.
  c.FillRect(1, 6 + step, 2, 7, k.body.mid);
  c.FillRect(13, 6, 2, 7, k.body.mid);
  c.ShadeEdges(k.body);
  c.Line(6, 7, 8, 10, k.body.dark);
  c.Line(10, 6, 9, 8, k.body.dark);
  c.Set(5, 3, k.accent.light);
  c.Set(8, 3, k.accent.light);
  c.Set(6, 3, k.accent.mid);
  c.Set(9, 3, k.accent.mid);
  if (seed.Chance(50)) c.Line(5, 1, 7, 1, Palette::Get(RampId::Slime).mid);
}

void Imp(PixelCanvas& c, const Look& k, NameSeed&) {
  bool up = k.frame % 2 == 0;
  // The wing and tail come first so that the torso and head overlap their roots.
  c.FillTriangle(9, 8, 15, up ? 3 : 9, 11, 11, k.body.dark);
  c.Line(9, 12, 13, 14, k.body.dark);
  c.FillTriangle(13, 14, 15, 13, 14, 15, k.body.dark);
  c.FillEllipse(7, 10.5f, 2.5f, 3, k.body.mid);
  c.FillRect(5, 13, 1, 3, k.body.dark);
  c.FillRect(8, 13, 1, 3, k.body.dark);
  c.FillEllipse(7, 6, 3.5f, 3, k.body.mid);
  c.ShadeEdges(k.body);
  Ramp horn = Palette::Get(RampId::Bone);
  c.Line(5, 3, 4, 1, horn.light);
  c.Line(9, 3, 10, 1, horn.light);
  c.Set(5, 6, Palette::Get(RampId::Gold).light);
  c.Set(8, 6, Palette::Get(RampId::Gold).light);
  c.Line(5, 8, 7, 8, kDark);
}

void Wolf(PixelCanvas& c, const Look& k, NameSeed& seed) {
  int step = k.frame % 2;
  // The legs work in crossed pairs: those at x = 5 and 13 are 4 + step high, those at 7 and 11 are
  // 5 - step, so one pair stands on row 15 while the other is lifted.
  c.FillRect(5, 11, 2, 4 + step, k.body.dark);
  c.FillRect(11, 11, 2, 5 - step, k.body.dark);
  c.FillRect(7, 11, 1, 5 - step, k.body.mid);
  c.FillRect(13, 11, 1, 4 + step, k.body.mid);
  c.FillEllipse(9.5f, 9, 5, 3, k.body.mid);
  c.FillEllipse(4, 7, 3, 2.5f, k.body.mid);
  c.FillRect(0, 7, 3, 2, k.body.mid);
  c.FillTriangle(3, 5, 5, 2, 6, 5, k.body.mid);
  c.Line(14, 8, 15, 4 + step, k.body.mid);
  c.ShadeEdges(k.body);
  c.Line(7, 11, 12, 11, k.body.light);
  c.Set(3, 6, k.accent.light);
  c.Set(0, 7, kDark);
  c.Set(1, 9, Palette::kWhite);
  if (seed.Chance(50)) c.Line(8, 6, 12, 6, k.body.dark);
}

void Snake(PixelCanvas& c, const Look& k, NameSeed&) {
  int sway = k.frame % 2;
  c.FillEllipse(9, 12.5f, 5.5f, 2.8f, k.body.mid);
  c.FillEllipse(9.5f, 9.5f, 3.5f, 2, k.body.mid);
  // Only the neck, head, gold eye and tongue take the sway; the coils stay put, so the snake rocks
  // without sliding.
  c.FillRect(6 + sway, 6, 3, 5, k.body.mid);
  c.FillEllipse(5 + sway, 5.5f, 3, 2.2f, k.body.mid);
  c.ShadeEdges(k.body);
  for (int x = 5; x < 14; x += 2) c.Set(x, 13, k.accent.light);
  c.Set(4 + sway, 5, Palette::Get(RampId::Gold).light);
  c.Line(0 + sway, 7, 2 + sway, 7, Palette::Get(RampId::Fire).mid);
}

void FloatingEye(PixelCanvas& c, const Look& k, NameSeed&) {
  int sway = k.frame % 2;
  for (int i = 0; i < 3; ++i) {
    int x = 5 + i * 3;
    c.Line(x, 11, x - 1 + sway * 2, 15, k.body.dark);
  }
  Ramp ball = Palette::Get(RampId::Bone);
  c.FillEllipse(8, 7, 5.5f, 5.5f, ball.light);
  c.ShadeEdges(ball);
  // The iris is the one part in the body's mid tone, so the markings of later generations appear
  // there and not on the ball.
  c.FillEllipse(6, 7, 2.6f, 2.6f, k.body.mid);
  c.FillRect(5, 6, 2, 2, kDark);
  c.Set(7, 6, Palette::kWhite);
  c.Line(10, 3, 12, 5, Palette::Get(RampId::Fire).mid);
  c.Line(11, 10, 12, 8, Palette::Get(RampId::Fire).mid);
}

using Drawer = void (*)(PixelCanvas&, const Look&, NameSeed&);
// The position is the family number: MonsterArt::Draw, the ramp table below and the beasts all
// index by it. Moving an entry changes which monster a name shows.
constexpr std::array<Drawer, MonsterArt::kFamilyCount> kFamilies{
    Slime, Bat, Skeleton, Goblin, Ghost, Spider, Mushroom, Golem, Imp, Wolf, Snake, FloatingEye};

// The ramp each family is first drawn in; later variants walk the cycle from there.
constexpr std::array<RampId, MonsterArt::kFamilyCount> kNaturalRamp{
    RampId::Slime, RampId::Poison, RampId::Bone,   RampId::Slime, RampId::Ice,   RampId::Shadow,
    RampId::Fire,  RampId::Steel,  RampId::Fire,   RampId::Steel, RampId::Slime, RampId::Poison};

// The variants walk this list in steps of 4, which has no common factor with 9, so nine variants
// in a row get nine different ramps. Ten entries would give only five. The length also decides
// when a new generation starts, and each family's first ramp has to be in the list.
constexpr std::array<RampId, 9> kCycle{RampId::Slime, RampId::Fire,  RampId::Ice,   RampId::Poison, RampId::Gold,
                                       RampId::Bone,  RampId::Steel, RampId::Shadow, RampId::Wood};
constexpr std::array<RampId, 5> kAccents{RampId::Fire, RampId::Gold, RampId::Ice, RampId::Slime, RampId::Poison};

// Family 0 starts at index 0 (Slime); variant 1 takes index 4 (Gold), variant 2 index 8 (Wood) and
// variant 3 index 12 % 9 = 3 (Poison). Variant 9 is back at Slime.
RampId VariantRamp(int family, int variant) {
  if (variant == 0) return kNaturalRamp[family];
  size_t start = 0;
  while (kCycle[start] != kNaturalRamp[family] && start + 1 < kCycle.size()) ++start;
  return kCycle[(start + static_cast<size_t>(variant) * 4) % kCycle.size()];
}

// Takes exactly one value from the seed and must run before the drawer, which continues the same
// sequence.
Look MakeLook(RampId body, NameSeed& seed, int frame) {
  RampId accent = kAccents[static_cast<size_t>(seed.Range(0, kAccents.size() - 1))];
  if (accent == body) accent = RampId::Gold;
  return {Palette::Get(body), Palette::Get(accent), frame};
}

// Crown on the head and eyes that glow red: a boss reads as a boss at any scale.
void BossAccents(PixelCanvas& c) {
  int left, top, right, bottom;
  // An empty canvas has no bounds to place a crown on and stays as it is.
  if (!c.Bounds(left, top, right, bottom)) return;
  const Ramp& gold = Palette::Get(RampId::Gold);
  int mid = (left + right) / 2;
  // The crown covers the top three rows of the drawing: the points on row top, the band on the two
  // rows below. It is centred on the bounds of the whole drawing, so wings, arms and tails shift
  // it too.
  int base = top + 1;
  c.FillRect(mid - 2, base, 5, 2, gold.mid);
  c.Line(mid - 2, base + 1, mid + 2, base + 1, gold.dark);
  for (int dx : {-2, 0, 2}) c.Set(mid + dx, base - 1, gold.light);
  c.Set(mid, base, Palette::Get(RampId::Fire).mid);
  // Recolours every pure white pixel, so teeth and highlights glow along with the eyes.
  c.Replace(Palette::kWhite, Palette::Get(RampId::Fire).light);
}

// Later generations of a family repeat its colours, so they wear markings: stripes from the
// tenth variant on, spots from the nineteenth.
void Markings(PixelCanvas& c, const Look& look, int generation) {
  // Only pixels still in the body's mid tone change, which leaves shaded edges and faces readable.
  // Generation 0 passes through untouched.
  for (int y = 0; y < MonsterArt::kSize; ++y)
    for (int x = 0; x < MonsterArt::kSize; ++x) {
      if (c.Get(x, y) != look.body.mid) continue;
      if (generation == 1 && (x + y) % 4 == 0) c.Set(x, y, look.body.dark);
      if (generation >= 2 && (x * 3 + y) % 5 == 0) c.Set(x, y, look.accent.light);
    }
}

// The same pixels on a canvas larger by margin on every side.
PixelCanvas WithMargin(const PixelCanvas& c, int margin) {
  PixelCanvas out(c.width() + 2 * margin, c.height() + 2 * margin);
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) out.Set(x + margin, y + margin, c.Get(x, y));
  return out;
}

// A boss gets a margin for its glowing rim: a bright ring instead of the dark outline makes even
// a black monster stand out from the dark sky of every floor.
PixelImage Render(Drawer draw, const Look& look, NameSeed& seed, bool boss, int generation = 0) {
  PixelCanvas c(MonsterArt::kSize, MonsterArt::kSize);
  draw(c, look, seed);
  // Marked before the margin is added, because the patterns depend on x and y: a shift by one
  // pixel would give the boss other stripes than the plain monster.
  Markings(c, look, generation);
  if (!boss) {
    c.Outline();
    return c.Take(16);
  }
  // An outline cannot leave the canvas, and some monsters reach column 0 or row 15. The margin of
  // (18 - 16) / 2 = 1 pixel makes room for a closed rim.
  PixelCanvas framed = WithMargin(c, (MonsterArt::kBossSize - MonsterArt::kSize) / 2);
  BossAccents(framed);
  framed.Outline(Palette::Get(RampId::Fire).light);
  // The scale stays at 16 pixels per unit, so the boss image is 18 / 16 = 1.125 units wide and the
  // monster inside keeps its normal size.
  return framed.Take(16);
}

// The strange beasts: a fixed family and colour each, always with boss accents and horns.
std::optional<PixelImage> Beast(int number, int frame) {
  struct Kind { int n; int family; RampId ramp; };
  // The second value indexes kFamilies: wolf, golem, spider and floating eye.
  constexpr std::array<Kind, 4> kBeasts{{{3, 9, RampId::Fire}, {7, 7, RampId::Ice}, {15, 5, RampId::Poison},
                                         {16, 11, RampId::Shadow}}};
  for (const Kind& k : kBeasts) {
    if (k.n != number) continue;
    // The number is mixed in so that each beast has its own sequence; the frame is left out so
    // that its frames match.
    NameSeed seed(NameSeed::Hash("monster") + static_cast<uint64_t>(number));
    Look look = MakeLook(k.ramp, seed, frame);
    return Render(kFamilies[k.family], look, seed, true);
  }
  return std::nullopt;
}

}  // namespace

std::optional<PixelImage> MonsterArt::Draw(std::string_view name, int frame) {
  // Has to be tested first, since these names also begin with the "m" of the numbered monsters.
  if (auto beast = SpriteName::PrefixedNumber(name, "monster")) return Beast(*beast, frame);
  bool boss = name.ends_with("_Boss");
  if (boss) name.remove_suffix(5);
  auto number = SpriteName::PrefixedNumber(name, "m");
  if (!number || *number >= kMonsterCount) return std::nullopt;
  // For "m125" the family is 125 % 12 = 5, the spider, and the variant 125 / 12 = 10. Its ramp is
  // index (7 + 40) % 9 = 2, Ice, and its generation 10 / 9 = 1, so it wears stripes.
  int family = Family(*number), variant = *number / kFamilyCount;
  // The seed ignores the frame and the boss suffix so that all of them share one design.
  NameSeed seed(NameSeed::Hash(name));
  Look look = MakeLook(VariantRamp(family, variant), seed, frame);
  return Render(kFamilies[family], look, seed, boss, variant / static_cast<int>(kCycle.size()));
}

}  // namespace game
