// The page size of a repeated node in a layout file: the "page" of the repeat under a named node
// (all of its cells when it sets none). Screens that page through cells read it here rather than
// guess it from the cells they happen to show.
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace game {

class RepeatPage {
 public:
  // The page of the first repeat among parent's children in a layout's JSON; nothing when parent
  // holds none.
  static std::optional<int> Of(const nlohmann::json& layout, std::string_view parent);
  // The same read from ui/<layoutName>.json; nothing, logged, when the file does not read.
  static std::optional<int> OfLayout(std::string_view layoutName, std::string_view parent);
};

}  // namespace game
