/*
 * Reads a page size straight from layout JSON, without building the screen. OfLayout loads and
 * parses the file, then hands the tree to Of, which does the lookup.
 */
#include "game/ui/RepeatPage.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/io/Assets.hpp"
#include "engine/ui/Layout.hpp"

namespace game {

std::optional<int> RepeatPage::Of(const nlohmann::json& layout, std::string_view parent) {
  const nlohmann::json* node = engine::Layout::FindNode(layout, parent);
  if (!node || !node->contains("children") || !(*node)["children"].is_array()) return std::nullopt;
  for (const nlohmann::json& child : (*node)["children"]) {
    // A child without a repeat object is passed over, so plain nodes may stand before the repeated
    // one.
    if (!child.is_object() || !child.contains("repeat") || !child["repeat"].is_object()) continue;
    const nlohmann::json& repeat = child["repeat"];
    // With count 30 and page 10 this gives 10, with count 30 alone it gives 30. A page that is not
    // an integer does not fall back to count; the search moves on to the next child.
    const nlohmann::json& page = repeat.contains("page") ? repeat["page"] : repeat.value("count", nlohmann::json());
    if (page.is_number_integer()) return page.get<int>();
  }
  return std::nullopt;
}

std::optional<int> RepeatPage::OfLayout(std::string_view layoutName, std::string_view parent) {
  std::string error;
  const std::string file = "ui/" + std::string(layoutName) + ".json";
  std::optional<std::string> text = engine::Assets::ReadText(file, error);
  // Exceptions are turned off for the parse, so bad JSON comes back as a discarded value and is
  // logged below along with a failed read.
  nlohmann::json layout = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (layout.is_discarded() || layout.is_null()) {
    engine::Log::Error("{}: the page size of {} does not read: {}", file, parent, text ? "not JSON" : error);
    return std::nullopt;
  }
  return Of(layout, parent);
}

}  // namespace game
