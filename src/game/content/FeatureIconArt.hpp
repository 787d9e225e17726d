// The 16 x 16 icons of the hub's feature and tab buttons, "ui/icon_<feature>".
#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "game/content/PixelImage.hpp"

namespace game {

class FeatureIconArt {
 public:
  // shop, wheel, signin, tasks, pets, handbook, map, realm, tower, settings, offline, beast,
  // blessing, gift, time, user, floor, attr, potion, equip, talent, ad, chest, music, sound,
  // energy, chat, stuck, bag.
  static std::span<const std::string_view> Names();
  static std::optional<PixelImage> Draw(std::string_view feature);
};

}  // namespace game
