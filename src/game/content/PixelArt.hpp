// The game's generated pixel art, looked up by sprite name. Every image is drawn from the
// palette, seeded by a hash of its name: the same name always gives the same pixels.
//
// Names (a "#k" suffix, k 1..3, asks monsters for another walk frame and tiles for a variant):
//   monsters     "m<N>" (N 0..219), "m<N>_Boss", beasts "monster3", "monster7", "monster15",
//                "monster16": 16 x 16, 16 px per unit, facing left (see MonsterArt).
//   hero rig     "hero/body", "hero/head", "hero/eye", "hero/hair", "hero/cloak", "hero/arm",
//                "hero/leg"; pets "pet/<1..8>"; 32 px per unit, facing left (see HeroArt).
//   items        "Good_<1..10>_<look>" equipment icons, "Good_100_<0..9>" currencies, scrolls
//                and soul stones, "Good_101_<1..25>" potions: 16 x 16 (see ItemArt).
//   worn looks   "Weapon_<family>_<look>", armour also "..._left"/"..._right" (sleeves),
//                shoes "Weapon_9_<look>_left"/"_right": 32 px per unit, like the hero.
//   projectiles  "Effect_<0..4>_<look>" drawn on the diagonal, pointing up-left, so that a 45
//                degree turn aims them at -x; tap bursts "Click1".."Click5" (see EffectArt).
//   tiles        "tile/floor<k>", "tile/wall<k>", "tile/deco<k>", k the map's theme index
//                (MapTheme): 16 x 16, one tile per unit (see TileArt).
//   UI           "ui/..." panels, buttons, bars, slots, icons (see UiArt); 9-slice sprites
//                have a uniform border, NineSliceBorder tells it.
// Unknown names draw an on-palette question-mark tile and are logged once.
#pragma once
#include <optional>
#include <string_view>

#include "game/content/PixelImage.hpp"

namespace game {

class PixelArt {
 public:
  // The image of a known name; nothing for an unknown one.
  static std::optional<PixelImage> Draw(std::string_view name);
  // The image, or the placeholder with one log line per unknown name.
  static PixelImage Get(std::string_view name);
  // Forgets which unknown names were logged: every boot logs them anew (ContentArt::Install).
  static void ForgetLogged();
  static bool Knows(std::string_view name) { return Draw(name).has_value(); }
  static PixelImage Placeholder();
  // Border width in pixels of a 9-slice sprite; 0 for sprites that are not sliced.
  static int NineSliceBorder(std::string_view name);
  // Theme index of a map template ("MainMap" 0 .. "YSMap" 6); -1 for other names.
  static int MapTheme(std::string_view mapName);
};

}  // namespace game
