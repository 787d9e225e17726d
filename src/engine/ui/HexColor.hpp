// Colours written as "#RRGGBB" or "#RRGGBBAA" in layouts and rich text.
#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Math.hpp"

namespace engine {

class HexColor {
 public:
  // Nothing for any other shape (missing '#', wrong length, a non-hex digit).
  static std::optional<Color> Parse(std::string_view text);
};

}  // namespace engine
