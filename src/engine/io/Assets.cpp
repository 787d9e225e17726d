/*
 * Finds content files below a root folder and reads them whole. Every path goes through Root, so
 * an override set by SetRoot applies from the next call on.
 */
#include "engine/io/Assets.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/io/DataRoot.hpp"

namespace engine {
namespace {

std::filesystem::path& Override() {
  static std::filesystem::path root;
  return root;
}

}  // namespace

std::filesystem::path Assets::Root() {
  if (!Override().empty()) return Override();
  return DataRoot::Path() / "assets";
}

void Assets::SetRoot(const std::filesystem::path& root) { Override() = root; }

std::filesystem::path Assets::Path(std::string_view relative) { return Root() / std::filesystem::path(relative); }

std::optional<std::string> Assets::ReadText(std::string_view relative, std::string& error) {
  auto path = Path(relative);
  std::error_code ec;
  // Checked first because opening a directory can succeed on some platforms. With ec a missing
  // path does not throw; it falls through to the failed open, which supplies the reason.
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
