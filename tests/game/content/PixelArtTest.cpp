/*
 * Checks the art that is drawn in code from sprite names: which names are known, what sizes and
 * colours they give, and that the pictures differ where they should. GameSpriteNames builds the
 * full list of names for the broad check, while the other tests draw chosen names through Art and
 * compare raw pixels. Pixels are 32-bit values with alpha in the top byte. Tests that call
 * ContentArt::Install work on the shared sprite library and clear it at their end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "game/content/ContentArt.hpp"
#include "game/content/Palette.hpp"
#include "game/content/PixelArt.hpp"

using game::PixelArt;
using game::PixelImage;

namespace {

// Looks per equipment family 1..10, as the item tables list them.
constexpr int kLooks[10] = {28, 8, 12, 14, 14, 10, 10, 12, 9, 7};

// Numbers are appended without padding: N("m", 7) is "m7" and N("Good_", 1, 28) is "Good_1_28".
// Separators before the first number belong in the prefix.
std::string N(const char* prefix, int a) { return prefix + std::to_string(a); }
std::string N(const char* prefix, int a, int b) { return prefix + std::to_string(a) + "_" + std::to_string(b); }

// Every sprite name the game's code and templates ask for.
std::vector<std::string> GameSpriteNames() {
  std::vector<std::string> names;
  // The comma keeps both calls in the loop body, so m0 to m219 each come with a _Boss twin, 440
  // names in all.
  for (int m = 0; m < 220; ++m) names.push_back(N("m", m)), names.push_back(N("m", m) + "_Boss");
  for (int beast : {3, 7, 15, 16}) names.push_back(N("monster", beast));
  // Families count from 1 and kLooks from 0, hence the f - 1. Looks count from 1 as well, so
  // family 10 ends at Good_10_7.
  for (int f = 1; f <= 10; ++f)
    for (int i = 1; i <= kLooks[f - 1]; ++i) {
      names.push_back(N("Good_", f, i));
      // Family 9 has no whole weapon sprite, only a left and a right half. Family 7 has all three:
      // look 3 gives Weapon_7_3, Weapon_7_3_left and Weapon_7_3_right.
      if (f != 9) names.push_back(N("Weapon_", f, i));
      if (f == 7 || f == 9) names.push_back(N("Weapon_", f, i) + "_left"), names.push_back(N("Weapon_", f, i) + "_right");
      if (f <= 4) names.push_back(N("Effect_", f, i));
    }
  // This group counts from 0 and the next from 1, so Good_100_0 is a name but Good_101_0 is not.
  // The unknown names further down probe both edges.
  for (int k = 0; k < 10; ++k) names.push_back(N("Good_100_", k));
  for (int k = 1; k <= 25; ++k) names.push_back(N("Good_101_", k));
  names.push_back("Effect_0_1");
  for (int k = 1; k <= 5; ++k) names.push_back(N("Click", k));
  for (int k = 0; k < 7; ++k)
    for (const char* t : {"tile/floor", "tile/wall", "tile/deco"}) names.push_back(N(t, k));
  for (const char* part : {"body", "head", "eye", "hair", "cloak", "arm", "leg"}) names.push_back(std::string("hero/") + part);
  for (int k = 1; k <= 8; ++k) names.push_back(N("pet/", k));
  for (const char* ui : {"panel", "panel_dark", "button", "button_green", "button_red", "button_blue", "tab", "tab_on",
                         "bar_bg", "bar_hp", "bar_exp", "bar_mp", "slot", "star", "star_empty", "lock", "reddot", "coin",
                         "diamond", "power", "close", "arrow_left", "arrow_right", "title", "white", "select",
                         "wheel", "wheel_needle", "wheel_kuang", "check"})
    names.push_back(std::string("ui/") + ui);
  for (int q = 0; q < 7; ++q) names.push_back(N("ui/slot_q", q));
  for (int e = 0; e < 29; ++e) names.push_back(N("ui/effect", e));
  for (int t = 0; t < 25; ++t) names.push_back(N("ui/talent", t));
  for (int d = 0; d < 5; ++d) names.push_back(N("ui/ticket", d));
  for (const char* icon : {"shop", "wheel", "signin", "tasks", "pets", "handbook", "map", "realm", "tower", "settings",
                           "offline", "beast", "blessing", "gift", "time", "user", "floor", "attr", "potion", "equip",
                           "talent", "ad", "chest"})
    names.push_back(std::string("ui/icon_") + icon);
  return names;
}

// An image without pixels gives false, so this also catches an empty drawing.
bool AnyOpaque(const PixelImage& image) {
  return std::any_of(image.pixels.begin(), image.pixels.end(), [](uint32_t p) { return (p >> 24) != 0; });
}

// Alpha is masked off before the lookup, so a half-transparent pixel must still use a palette
// colour. Fully transparent pixels are skipped, as their colour is not seen. A blank image passes,
// which is why the broad check pairs this with AnyOpaque.
bool OnPalette(const PixelImage& image) {
  std::set<uint32_t> rgb;
  for (uint32_t c : game::Palette::All()) rgb.insert(c & 0xFFFFFF);
  return std::all_of(image.pixels.begin(), image.pixels.end(),
                     [&](uint32_t p) { return (p >> 24) == 0 || rgb.contains(p & 0xFFFFFF); });
}

PixelImage Art(const std::string& name) {
  auto image = PixelArt::Draw(name);
  // An ASSERT macro returns without a value and so cannot stand in a function that returns an
  // image. A name that fails to draw is reported here, and the caller goes on with an empty image.
  EXPECT_TRUE(image) << name;
  return image ? *image : PixelImage{};
}

}  // namespace

TEST(PixelArt, EveryNameTheGameUsesIsDrawnOnPalette) {
  for (const std::string& name : GameSpriteNames()) {
    auto image = PixelArt::Draw(name);
    // Stops the test at the first missing name, because the lines below dereference the image.
    ASSERT_TRUE(image) << name;
    EXPECT_TRUE(PixelArt::Knows(name)) << name;
    EXPECT_EQ(image->pixels.size(), static_cast<size_t>(image->width * image->height)) << name;
    EXPECT_TRUE(AnyOpaque(*image)) << name;
    EXPECT_TRUE(OnPalette(*image)) << name;
    EXPECT_NE(image->pixels, PixelArt::Placeholder().pixels) << name;
  }
}

TEST(PixelArt, FamiliesHaveTheirSizes) {
  // Width and height are in pixels, and ppu is pixels per world unit: m0 is 16 / 16 = 1 unit wide,
  // hero/body 8 / 32 = 0.25.
  struct Case { const char* name; int w, h; float ppu; };
  const Case cases[] = {
      {"m0", 16, 16, 16},       {"m219_Boss", 18, 18, 16}, {"monster16", 18, 18, 16}, {"m12#1", 16, 16, 16},
      {"hero/head", 10, 10, 32}, {"hero/body", 8, 8, 32},  {"hero/leg", 4, 6, 32},    {"pet/8", 12, 12, 32},
      {"Good_1_28", 16, 16, 16}, {"Good_100_9", 16, 16, 16}, {"Good_101_25", 16, 16, 16},
      {"Weapon_3_1", 16, 16, 32}, {"Weapon_7_3", 10, 9, 32}, {"Weapon_7_3_left", 4, 6, 32},
      {"Weapon_9_2_right", 5, 4, 32}, {"Weapon_8_9", 12, 10, 32}, {"Weapon_10_7", 10, 12, 32},
      {"Effect_0_1", 16, 16, 16}, {"Effect_4_14", 16, 16, 16}, {"Click5", 16, 16, 16},
      {"tile/floor6", 16, 16, 16}, {"tile/deco0#1", 16, 16, 16},
      {"ui/panel", 24, 24, 16}, {"ui/slot_q6", 24, 24, 16}, {"ui/bar_hp", 24, 8, 16}, {"ui/reddot", 8, 8, 16},
      {"ui/white", 1, 1, 16}, {"ui/title", 64, 24, 16}, {"ui/icon_tower", 16, 16, 16}, {"ui/effect28", 16, 16, 16},
  };
  for (const Case& c : cases) {
    PixelImage image = Art(c.name);
    EXPECT_EQ(image.width, c.w) << c.name;
    EXPECT_EQ(image.height, c.h) << c.name;
    EXPECT_EQ(image.pixelsPerUnit, c.ppu) << c.name;
  }
}

// One line a boot: each boot installs the art anew and logs the name again.
TEST(PixelArt, UnknownNamesGetThePlaceholderAndOneLogLine) {
  // Many of these sit one step outside a valid range, such as m220 after m219 or Good_1_29 after
  // look 28. Others are malformed, such as a leading zero, a bare # or a suffix the family does
  // not have.
  const char* unknown[] = {"m220",       "m01",        "m3#9",        "m3#",          "Good_1_29",   "Good_11_1",
                           "Good_100_10", "Good_101_0", "Good_101_26", "Weapon_9_1",   "Weapon_3_1_left",
                           "Effect_5_1", "Effect_0_2", "Click0",      "Click6",       "tile/floor7", "ui/slot_q7",
                           "ui/effect29", "ui/talent25", "ui/ticket5", "ui/icon_x",  "hero/tail",   "pet/9",        "pet/0",       "",
                           "monster4",   "Good_1_-1",  "Good_1_1_left", "ui/panel#1"};
  for (int boot = 0; boot < 2; ++boot) {
    game::ContentArt::Install();
    for (const char* name : unknown) {
      EXPECT_FALSE(PixelArt::Knows(name)) << name;
      // The log is cleared for each name because some names contain others: the line for m3#9
      // would also match the search for m3#. Clearing after Knows keeps that call out of the
      // count.
      engine::Log::Clear();
      EXPECT_EQ(PixelArt::Get(name).pixels, PixelArt::Placeholder().pixels) << name;
      // The second request must add no line, or the count below becomes 2.
      PixelArt::Get(name);
      auto lines = engine::Log::Lines();
      EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(name) != std::string::npos; }), 1)
          << name << ", boot " << boot;
    }
  }
  engine::SpriteLibrary::Clear();
  EXPECT_TRUE(OnPalette(PixelArt::Placeholder()));
}

TEST(PixelArt, SameNameSamePixelsWhateverTheSharedRandomState) {
  for (const char* name : {"m37", "m37_Boss", "Good_4_9", "Effect_4_9", "tile/floor2", "ui/icon_wheel"}) {
    engine::Random::Seed(1);
    PixelImage first = Art(name);
    // Another seed and one extra draw leave the shared generator in a different state, so art that
    // took its numbers from there would come out different.
    engine::Random::Seed(999);
    engine::Random::Range(0, 100);
    EXPECT_EQ(first.pixels, Art(name).pixels) << name;
  }
}

TEST(PixelArt, LooksTellTheirThingsApart) {
  // Only pixels are compared, so a pair must differ in the drawing itself and not just in its
  // name.
  const std::pair<const char*, const char*> differ[] = {
      {"Good_1_1", "Good_4_1"},   // a dagger and a staff
      {"m0", "m2"},               // a slime and a skeleton
      {"m5", "m5_Boss"},          // a minion and its boss
      {"m12", "m12#1"},           // two walk frames
      {"m0", "m12"},              // two colour variants of one family
      {"Good_1_27", "Good_1_28"}, // two looks that share a display name
      {"Click1", "Click5"},
      {"ui/button_green", "ui/button_red"},
      {"ui/star", "ui/star_empty"},
  };
  for (auto [a, b] : differ) {
    PixelImage x = Art(a), y = Art(b);
    EXPECT_NE(x.pixels, y.pixels) << a << " vs " << b;
  }
}

TEST(PixelArt, EveryMonsterAndEveryEquipmentIconIsUnique) {
  // One set serves both loops, so an icon that matches a monster fails too. insert gives false in
  // second for a picture already there; 220 monsters and 124 looks must leave 344 different
  // pictures.
  std::set<std::vector<uint32_t>> seen;
  for (int m = 0; m < 220; ++m) EXPECT_TRUE(seen.insert(Art(N("m", m)).pixels).second) << m;
  for (int f = 1; f <= 10; ++f)
    for (int i = 1; i <= kLooks[f - 1]; ++i) EXPECT_TRUE(seen.insert(Art(N("Good_", f, i)).pixels).second) << N("Good_", f, i);
}

TEST(PixelArt, EachMapHasItsOwnTilesAndTheme) {
  // The position in this array is the theme number, which is also the tile number: CoinMap is 3
  // and uses tile/floor3 and tile/wall3. Reordering the names breaks the check.
  const char* maps[] = {"MainMap", "BossMap", "ExpMap", "CoinMap", "DiamondMap", "MijingMap", "YSMap"};
  // Floors and walls are kept in separate sets, so a floor is compared with other floors only.
  std::set<std::vector<uint32_t>> floors, walls;
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(PixelArt::MapTheme(maps[k]), k);
    EXPECT_TRUE(floors.insert(Art(N("tile/floor", k)).pixels).second) << maps[k];
    EXPECT_TRUE(walls.insert(Art(N("tile/wall", k)).pixels).second) << maps[k];
    PixelImage floor = Art(N("tile/floor", k));
    EXPECT_TRUE(std::all_of(floor.pixels.begin(), floor.pixels.end(), [](uint32_t p) { return (p >> 24) == 0xFF; }))
        << "floor tiles are opaque: " << maps[k];
  }
  EXPECT_EQ(PixelArt::MapTheme("NoMap"), -1);
}

// A 9-slice sprite stretches its edges: each border row and column must be uniform between
// the corners, or stretching smears a pattern.
TEST(PixelArt, NineSliceSpritesHaveUniformBorders) {
  const std::pair<const char*, int> sliced[] = {{"ui/panel", 6}, {"ui/panel_dark", 6}, {"ui/button", 6},
                                                {"ui/button_blue", 6}, {"ui/tab_on", 6}, {"ui/slot", 6},
                                                {"ui/slot_q3", 6}, {"ui/select", 6}, {"ui/bar_bg", 3}, {"ui/bar_exp", 3}};
  for (auto [name, border] : sliced) {
    ASSERT_EQ(PixelArt::NineSliceBorder(name), border) << name;
    PixelImage image = Art(name);
    // Top and bottom border rows: each pixel between the corners must equal the first one after
    // the left corner. For ui/panel, 24 wide with a border of 6, that compares x from 6 to 17 with
    // x = 6. Corners may hold any pattern, since they are not compared.
    for (int y = 0; y < image.height; ++y)
      for (int x = border; x < image.width - border; ++x)
        if (y < border || y >= image.height - border) {
          EXPECT_EQ(image.At(x, y), image.At(border, y)) << name << " row " << y;
        }
    // The same for the left and right border columns, compared downwards with the first pixel
    // below the top corner.
    for (int x = 0; x < image.width; ++x)
      for (int y = border; y < image.height - border; ++y)
        if (x < border || x >= image.width - border) {
          EXPECT_EQ(image.At(x, y), image.At(x, border)) << name << " column " << x;
        }
  }
  // A border of 0 is the answer for sprites that are not sliced, and also for ui/slot_q9, which
  // lies beyond the last slot, ui/slot_q6.
  for (const char* plain : {"ui/star", "ui/title", "m3", "ui/slot_q9"}) EXPECT_EQ(PixelArt::NineSliceBorder(plain), 0) << plain;
}

// The selection highlight is laid over a cell: inside its border it must let the cell show.
TEST(PixelArt, SelectionFrameIsClearInside) {
  PixelImage image = Art("ui/select");
  // Asked for rather than written as 6, so the area checked follows the border if it changes.
  int border = PixelArt::NineSliceBorder("ui/select");
  for (int y = border; y < image.height - border; ++y)
    for (int x = border; x < image.width - border; ++x) EXPECT_EQ(image.At(x, y) >> 24, 0u) << x << "," << y;
}

TEST(PixelArt, InstalledAsTheSpriteLibrarysProvider) {
  game::ContentArt::Install();
  // This sprite has 32 pixels per unit where many others have 16, so the comparison below would
  // show a scale lost on the way through the library.
  const engine::SpriteImage* held = engine::SpriteLibrary::Get("Weapon_3_1");
  ASSERT_NE(held, nullptr);
  PixelImage expected = Art("Weapon_3_1");
  EXPECT_EQ(held->pixels, expected.pixels);
  EXPECT_EQ(held->pixelsPerUnit, expected.pixelsPerUnit);
  EXPECT_EQ(held->pivot, (engine::Vector2{expected.pivotX, expected.pivotY}));
  const engine::SpriteImage* unknown = engine::SpriteLibrary::Get("no/such/sprite");
  ASSERT_NE(unknown, nullptr) << "unknown names still draw the placeholder";
  EXPECT_EQ(unknown->pixels, PixelArt::Placeholder().pixels);
  // Comes last, after the final read through the pointers the library handed out.
  engine::SpriteLibrary::Clear();
}
