// The art of the daily-activity screens, "ui/<name>", 64 x 64 unless said otherwise:
//   wheel        the lucky wheel's disc: eight sectors of alternating colour, sector s centred
//                45 s degrees anticlockwise from the top, in a gold rim with studs;
//   wheel_needle the pointer that turns over the disc, pointing up from the centre cap;
//   wheel_kuang  the highlight frame round the top sector (turned with the pointer);
//   check        16 x 16, the claimed tick of a calendar day.
#pragma once
#include <optional>
#include <string_view>

#include "game/content/PixelImage.hpp"

namespace game {

class DailyArt {
 public:
  static constexpr int kWheelSectors = 8;

  // name without the "ui/" prefix; nothing for names that are not daily art.
  static std::optional<PixelImage> Draw(std::string_view name);
};

}  // namespace game
