// The 16 x 16 dungeon tickets of the shop, "ui/ticket<k>" for entry k of the dungeon entries:
// 0 boss, 1 experience, 2 coin, 3 diamond, 4 refine; each a ticket of its own colour and emblem.
#pragma once
#include <optional>

#include "game/content/PixelImage.hpp"

namespace game {

class TicketArt {
 public:
  static constexpr int kDungeons = 5;

  static std::optional<PixelImage> Draw(int dungeon);
};

}  // namespace game
