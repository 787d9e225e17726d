// Finds the game's read-only data folder (assets/ and config/) from the executable's own place, so
// that the game runs from its build tree and, installed, from anywhere. Looked up in this order:
//   1. $IDLE_DUNGEON_ROOT when set: an override, used as it stands;
//   2. the installed layout, <exe dir>/../share/idle-dungeon;
//   3. the build tree: the folder named in the idle-dungeon.data-root file CMake writes beside the
//      executables (the source tree), so the installed game never depends on the source path.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataRoot {
 public:
  static constexpr std::string_view kBuildTreeMarker = "idle-dungeon.data-root";

  // The lookup for an executable at exe, with the override's value (empty when unset). Nothing when
  // no place holds the data; error then names every place looked at and why it did not serve.
  static std::optional<std::filesystem::path> Locate(const std::filesystem::path& exe, std::string_view override,
                                                     std::string& error);
  // The lookup for this process: /proc/self/exe and $IDLE_DUNGEON_ROOT.
  static std::optional<std::filesystem::path> Find(std::string& error);
  // Find's answer or, when there is none, the installed place, so that a read fails naming a real path.
  static std::filesystem::path Path();
};

}  // namespace engine
