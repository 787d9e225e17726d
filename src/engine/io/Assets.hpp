// The read-only content folder (layouts, maps): assets/ in the game's data folder (DataRoot).
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Assets {
 public:
  static std::filesystem::path Root();
  // Tests point the content folder at their fixtures; an empty path restores the default.
  static void SetRoot(const std::filesystem::path& root);
  // A path below the root, e.g. Path("ui/MainPanel.json").
  static std::filesystem::path Path(std::string_view relative);
  // The whole file, or nothing with the reason in error.
  static std::optional<std::string> ReadText(std::string_view relative, std::string& error);
};

}  // namespace engine
