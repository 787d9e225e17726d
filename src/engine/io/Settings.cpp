/*
 * Keeps one process-wide JSON object that Load fills from two files and the accessors share.
 * Nothing is written back to disk, so a value from Set lasts until the next Clear or successful
 * Load.
 */
#include "engine/io/Settings.hpp"

#include <cstdlib>
#include <fstream>

#include "engine/io/DataRoot.hpp"

namespace fs = std::filesystem;

namespace engine {
namespace {

nlohmann::json& Values() {
  static nlohmann::json values = nlohmann::json::object();
  return values;
}

bool ReadObject(const fs::path& path, nlohmann::json& out, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read settings file " + path.string();
    return false;
  }
  try {
    out = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    error = "malformed settings file " + path.string() + ": " + e.what();
    return false;
  }
  if (!out.is_object()) {
    error = "malformed settings file " + path.string() + ": not a JSON object";
    return false;
  }
  return true;
}

}  // namespace

bool Settings::Load(const fs::path& defaults, const fs::path& overrides, std::string& error) {
  nlohmann::json base;
  if (!ReadObject(defaults, base, error)) return false;
  std::error_code ec;
  // With the error code passed, a failed check does not throw and counts as no override file.
  if (!overrides.empty() && fs::exists(overrides, ec)) {
    nlohmann::json user;
    if (!ReadObject(overrides, user, error)) return false;
    // Only top-level keys merge: defaults {"a":{"x":1,"y":2}} with user {"a":{"x":3}} leave a as
    // {"x":3}, without y.
    for (auto& [k, v] : user.items()) base[k] = v;
  }
  // Replaced only after both reads succeed, so a failed Load keeps the earlier settings.
  Values() = std::move(base);
  return true;
}

fs::path Settings::DefaultOverridePath() {
  // An empty variable counts as unset.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return fs::path(xdg) / "idle-dungeon/settings.json";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".config/idle-dungeon/settings.json";
  return {};
}

fs::path Settings::DefaultsPath() {
  return DataRoot::Path() / "config/settings.json";
}

// The reference points into the shared object, so don't hold it across Load or Clear.
const nlohmann::json& Settings::Get(std::string_view key) {
  static const nlohmann::json null;
  auto& v = Values();
  auto it = v.find(key);
  return it == v.end() ? null : *it;
}

std::string Settings::String(std::string_view key) {
  auto& v = Get(key);
  return v.is_string() ? v.get<std::string>() : std::string{};
}

void Settings::Set(std::string_view key, nlohmann::json value) { Values()[std::string(key)] = std::move(value); }

void Settings::Clear() { Values() = nlohmann::json::object(); }

}  // namespace engine
