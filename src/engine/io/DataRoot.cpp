/*
 * Tries the possible data folders in order and gathers the reason each one fails, so that the
 * final error can list them. Find hands this process's executable path or override to Locate; Path
 * turns a failed search into a folder that a later read can name. The executable's path is kept
 * for the life of the process, while the environment and the folders are looked at again on each
 * call.
 */
#include "engine/io/DataRoot.hpp"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace engine {
namespace {

// Why dir cannot serve as the data folder; empty when it holds the data.
std::string Lacks(const fs::path& dir) {
  // With an error code these tests do not throw: a folder that cannot be examined counts as
  // missing.
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return "no such folder";
  if (!fs::is_regular_file(dir / "config/settings.json", ec)) return "no config/settings.json in it";
  if (!fs::is_directory(dir / "assets", ec)) return "no assets folder in it";
  return {};
}

// The path is tidied as text only, so this works for a folder that does not exist.
fs::path InstalledPlace(const fs::path& exe) { return (exe.parent_path() / IDLE_INSTALLED_DATA).lexically_normal(); }

// The folder a build tree's marker file names, or why it names none that serves.
std::optional<fs::path> Marked(const fs::path& marker, std::string& why) {
  std::ifstream in(marker);
  if (!in) {
    why = "no such file";
    return std::nullopt;
  }
  std::string line;
  std::getline(in, line);
  if (line.empty()) {
    why = "empty";
    return std::nullopt;
  }
  if (why = Lacks(line); !why.empty()) {
    why = "it names " + line + ": " + why;
    return std::nullopt;
  }
  return fs::path(line);
}

// An unset variable and an empty one both come back as empty, which the callers take as no
// override.
const char* OverrideValue() {
  const char* root = std::getenv("IDLE_DUNGEON_ROOT");
  return root ? root : "";
}

// This executable's path, read once: the kernel's link names the file itself, symbolic links resolved.
const fs::path& OwnExecutable(std::string& error) {
  // Declared before exe, whose initialiser writes to it.
  static std::string failure;
  static const fs::path exe = [] {
    std::error_code ec;
    fs::path path = fs::read_symlink("/proc/self/exe", ec);
    if (ec) failure = "cannot tell where the game is (/proc/self/exe: " + ec.message() + ")";
    return path;
  }();
  error = failure;
  return exe;
}

}  // namespace

std::optional<fs::path> DataRoot::Locate(const fs::path& exe, std::string_view override, std::string& error) {
  // An override that does not serve ends the search, so a mistyped folder is reported instead of
  // other data being used.
  if (!override.empty()) {
    fs::path dir(override);
    if (auto why = Lacks(dir); !why.empty()) {
      error = "no game data in " + dir.string() + ", which IDLE_DUNGEON_ROOT names: " + why;
      return std::nullopt;
    }
    return dir;
  }
  fs::path installed = InstalledPlace(exe);
  std::string installedWhy = Lacks(installed);
  if (installedWhy.empty()) return installed;
  fs::path marker = exe.parent_path() / kBuildTreeMarker;
  std::string markerWhy;
  if (auto marked = Marked(marker, markerWhy)) return marked;
  error = "cannot find the game's data (assets/ and config/): looked in " + installed.string() + " (" + installedWhy +
          "), then for a build tree's " + marker.string() + " (" + markerWhy +
          "); IDLE_DUNGEON_ROOT may name the folder";
  return std::nullopt;
}

std::optional<fs::path> DataRoot::Find(std::string& error) {
  std::string_view override = OverrideValue();
  if (!override.empty()) return Locate({}, override, error);
  const fs::path& exe = OwnExecutable(error);
  if (!error.empty()) return std::nullopt;
  return Locate(exe, {}, error);
}

fs::path DataRoot::Path() {
  std::string error;
  if (auto root = Find(error)) return *root;
  // The override is returned although it failed the check, so the later read error names the
  // folder the user chose.
  if (std::string_view override = OverrideValue(); !override.empty()) return fs::path(override);
  return InstalledPlace(OwnExecutable(error));
}

}  // namespace engine
