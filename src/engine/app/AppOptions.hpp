// The command line of the executable: where the data and settings live, seed, headless, script.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AppOptions {
  std::filesystem::path dataDir;       // empty: the default data folder
  std::filesystem::path settingsFile;  // empty: Settings::DefaultOverridePath()
  std::optional<uint64_t> seed;
  bool headless = false;
  std::optional<double> seconds;  // game seconds to run; none: until quit or the window closes
  std::filesystem::path script;
  bool help = false;
  bool verbose = false;  // every log line on the console, not only warnings and errors

  // Parses the arguments after the program name. False with the reason in error for an unknown
  // option, a missing value or a value that is not what the option takes.
  static bool Parse(const std::vector<std::string>& args, AppOptions& out, std::string& error);
  static std::string Usage();
};

}  // namespace engine
