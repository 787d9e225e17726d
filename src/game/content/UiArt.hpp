// Interface sprites, "ui/<name>":
//   9-slice, 24 x 24 with a uniform 6 px border: panel (parchment in a wood frame), panel_dark,
//     button (wood), button_green, button_red, button_blue, tab, tab_on, slot, select (a gold
//     highlight frame with a clear centre), slot_q0..slot_q6
//     (quality frames grey, green, blue, purple, gold, red, gold-red);
//   9-slice bars, 24 x 8 with a 3 px border: bar_bg, bar_hp, bar_exp, bar_mp;
//   16 x 16 icons: star, star_empty, lock, coin, diamond, power, close, arrow_left, arrow_right,
//     icon_<feature> (FeatureIcons), effect0..effect28 (potions 0..24, speed-up mushroom,
//     no ads, weapon resonance, negative status), talent0..talent24 (TalentArt), ticket0..ticket4
//     (the dungeon tickets, TicketArt);
//   reddot 8 x 8, white 1 x 1, title 64 x 24 (the banner of the title screen).
#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "game/content/PixelImage.hpp"

namespace game {

class UiArt {
 public:
  static constexpr int kEffectIcons = 29;
  static constexpr int kQualities = 7;

  static std::optional<PixelImage> Draw(std::string_view name);
  // Border in pixels of the sliced sprites, 0 for the others.
  static int NineSliceBorder(std::string_view name);
  // The features that have an "ui/icon_<feature>" sprite.
  static std::span<const std::string_view> FeatureIcons();
};

}  // namespace game
