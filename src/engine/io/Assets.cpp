/*
 * Finds the content folder and reads files below it. The root is worked out afresh on each lookup,
 * so a new override or environment value counts from the next call; Path joins a name to it and
 * ReadText opens the result.
 */
#include "engine/io/Assets.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::filesystem::path& Override() {
  static std::filesystem::path root;
  return root;
}

}  // namespace

std::filesystem::path Assets::Root() {
  if (!Override().empty()) return Override();
  if (const char* root = std::getenv("IDLE_DUNGEON_ROOT"); root && *root) return std::filesystem::path(root) / "assets";
  return std::filesystem::path(IDLE_SOURCE_DIR) / "assets";
}

void Assets::SetRoot(const std::filesystem::path& root) { Override() = root; }

std::filesystem::path Assets::Path(std::string_view relative) { return Root() / std::filesystem::path(relative); }

std::optional<std::string> Assets::ReadText(std::string_view relative, std::string& error) {
  auto path = Path(relative);
  std::error_code ec;
  // On Linux an ifstream can open a directory and fail only when read, so directories are turned
  // away first.
  if (std::filesystem::is_directory(path, ec)) {
    error = "is a directory";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    error = "read error";
    return std::nullopt;
  }
  return text.str();
}

}  // namespace engine
