// Settings: config/settings.json defaults, overridden key by key by a user file.
#pragma once
#include <nlohmann/json.hpp>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Settings {
 public:
  // Loads the defaults and, when the file exists, the overrides. A missing defaults file or a
  // malformed one of either returns false with the path and the reason in error.
  static bool Load(const std::filesystem::path& defaults, const std::filesystem::path& overrides, std::string& error);
  // The user override file: --settings, else $XDG_CONFIG_HOME/idle-dungeon/settings.json.
  static std::filesystem::path DefaultOverridePath();
  // config/settings.json in the game's data folder (DataRoot).
  static std::filesystem::path DefaultsPath();

  static const nlohmann::json& Get(std::string_view key);  // null when absent
  static std::string String(std::string_view key);         // "" when absent or not a text
  static void Set(std::string_view key, nlohmann::json value);
  static void Clear();
};

}  // namespace engine
