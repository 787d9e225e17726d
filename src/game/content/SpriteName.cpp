/*
 * Cuts sprite names into a base and numbers without copying text: the views handed back point into
 * the caller's string, which must outlive them. Every numeric part goes through Number, so one
 * strict spelling holds throughout.
 */
#include "game/content/SpriteName.hpp"

namespace game {

std::optional<std::pair<std::string_view, int>> SpriteName::SplitFrame(std::string_view name) {
  size_t hash = name.find('#');
  if (hash == std::string_view::npos) return std::pair{name, 0};
  auto frame = Number(name.substr(hash + 1));
  if (!frame || *frame > 7) return std::nullopt;
  return std::pair{name.substr(0, hash), *frame};
}

std::optional<int> SpriteName::Number(std::string_view text) {
  // Six digits at most keep the value at or below 999999, so the int sum below cannot overflow.
  if (text.empty() || text.size() > 6 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<SpriteName::Pair> SpriteName::PrefixedPair(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  std::string_view body = name.substr(prefix.size());
  size_t sep = body.find('_');
  if (sep == std::string_view::npos) return std::nullopt;
  // For a body of "7_2_left", sep is 1 and end is 3, so second reads the one character "2" and
  // rest becomes "_left"; for "3_5" there is no end and rest stays empty.
  size_t end = body.find('_', sep + 1);
  auto first = Number(body.substr(0, sep));
  auto second = Number(body.substr(sep + 1, end == std::string_view::npos ? std::string_view::npos : end - sep - 1));
  if (!first || !second) return std::nullopt;
  return Pair{*first, *second, end == std::string_view::npos ? std::string_view{} : body.substr(end)};
}

std::optional<int> SpriteName::PrefixedNumber(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  return Number(name.substr(prefix.size()));
}

}  // namespace game
