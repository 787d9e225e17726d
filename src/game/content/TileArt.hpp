// Map tiles, 16 x 16, one tile per unit. k is the map's theme index (PixelArt::MapTheme):
// 0 MainMap grey stone, 1 BossMap red brick, 2 ExpMap mossy green, 3 CoinMap golden sandstone,
// 4 DiamondMap ice cave, 5 MijingMap violet ruins, 6 YSMap bone and ash.
//   "tile/floor<k>"  walkable ground: a lit top edge over packed blocks (opaque);
//   "tile/wall<k>"   the darker back wall of bricks (opaque);
//   "tile/deco<k>"   a standing ornament on transparent ground: torch, skull, mushroom, coins,
//                    crystal, candle, bones.
//   "#1".."#3" give variants: other cracks for floors and walls, the next flame for decos.
#pragma once
#include <optional>
#include <string_view>

#include "game/content/PixelImage.hpp"

namespace game {

class TileArt {
 public:
  static constexpr int kThemes = 7;
  static constexpr int kSize = 16;
  static std::optional<PixelImage> Draw(std::string_view name, int frame);
};

}  // namespace game
