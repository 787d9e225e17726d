// The 16 x 16 icons of the 25 talents, "ui/talent<0..24>": an emblem of what the talent raises
// on a disc whose colour tells its group (weapons, combat stats, fields, attributes, summon).
#pragma once
#include <optional>
#include <string>

#include "game/content/PixelImage.hpp"

namespace game {

class TalentArt {
 public:
  static constexpr int kTalents = 25;

  // The sprite name of talent n's icon, the one the talent list, the talent screen and the skill
  // bar show.
  static std::string SpriteName(int talent) { return "ui/talent" + std::to_string(talent); }
  static std::optional<PixelImage> Draw(int talent);
};

}  // namespace game
