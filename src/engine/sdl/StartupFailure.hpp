// Why the game cannot start, or cannot go on (a screen it needs cannot be built): the detail for
// standard error, and the reason in the game's language for the player who started it from a launcher.
#pragma once
#include <filesystem>
#include <string>

namespace engine {

struct StartupFailure {
  enum class Kind { FolderInUse, FolderUnusable, Data, Screen };

  Kind kind = Kind::Data;
  std::string detail;            // in English, as standard error shows it
  std::filesystem::path folder;  // the data folder; empty when none was chosen yet

  static constexpr const char* kTitle = "游戏无法启动";
  static constexpr const char* kFolderLabel = "存档文件夹：";
  // The reason as the player reads it.
  const char* Why() const;
};

}  // namespace engine
