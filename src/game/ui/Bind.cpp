/*
 * Cuts the macros' stringized field lists into single names and joins each with its group into a
 * control path.
 */
#include "game/ui/Bind.hpp"

namespace game::bind {

std::string_view NextName(std::string_view& names) {
  const size_t comma = names.find(',');
  std::string_view name = names.substr(0, comma);
  // After the last name the rest becomes empty, so a further call returns an empty name.
  names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

std::string Path(std::string_view group, std::string_view name) {
  if (group.empty()) return std::string(name);
  return std::string(group) + "/" + std::string(name);
}

}  // namespace game::bind
