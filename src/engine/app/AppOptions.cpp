/*
 * Turns the command-line arguments into an AppOptions and holds the help text. Parse walks the
 * list once: plain flags are set on the spot, and any other name is looked up in a table that
 * pairs it with a parser for its value. A parser stores the value only when it accepts it, and
 * otherwise returns false, which Parse turns into a message naming the option.
 */
#include "engine/app/AppOptions.hpp"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace engine {
namespace {

bool ParseSeed(const std::string& text, AppOptions& o) {
  uint64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars stops at the first character it cannot use, so the end check is what rejects "12x".
  // Empty text, "-1" and numbers beyond 64 bits come back as an error code.
  if (ec != std::errc{} || end != text.data() + text.size()) return false;
  o.seed = v;
  return true;
}

bool ParseSeconds(const std::string& text, AppOptions& o) {
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars also reads "inf" and "nan", hence the finite check. Zero is accepted, and so is
  // "1e3" as 1000.
  if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(v) || v < 0) return false;
  o.seconds = v;
  return true;
}

bool ParsePath(const std::string& text, std::filesystem::path& out) {
  // An empty path in the options stands for the default, so an empty argument is refused rather
  // than taken as if the option were absent.
  if (text.empty()) return false;
  out = text;
  return true;
}

using ValueParser = std::function<bool(const std::string&, AppOptions&)>;

const std::map<std::string, ValueParser>& ValueOptions() {
  // Built on the first call and shared afterwards. The lambdas choose which field ParsePath fills.
  static const std::map<std::string, ValueParser> options{
      {"--data-dir", [](const std::string& v, AppOptions& o) { return ParsePath(v, o.dataDir); }},
      {"--settings", [](const std::string& v, AppOptions& o) { return ParsePath(v, o.settingsFile); }},
      {"--script", [](const std::string& v, AppOptions& o) { return ParsePath(v, o.script); }},
      {"--seed", ParseSeed},
      {"--seconds", ParseSeconds},
  };
  return options;
}

}  // namespace

bool AppOptions::Parse(const std::vector<std::string>& args, AppOptions& out, std::string& error) {
  // Nothing from an earlier use of out survives. After a failure, out still holds the options read
  // before the bad one, so callers must go by the return value.
  out = AppOptions{};
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") {
      out.headless = true;
      continue;
    }
    // Parsing goes on after the help flag, so a bad option later in the list still makes the call
    // fail.
    if (a == "--help" || a == "-h") {
      out.help = true;
      continue;
    }
    if (a == "--verbose") {
      out.verbose = true;
      continue;
    }
    auto it = ValueOptions().find(a);
    if (it == ValueOptions().end()) {
      error = "unknown option '" + a + "'";
      return false;
    }
    // The next argument is taken as the value whatever it looks like: "--seed --headless" fails as
    // a bad seed, not as a missing value.
    if (i + 1 >= args.size()) {
      error = "option " + a + " needs a value";
      return false;
    }
    // The increment consumes the value, so args[i] in the message below is the value while a still
    // refers to the option's name.
    if (!it->second(args[++i], out)) {
      error = "bad value '" + args[i] + "' for " + a;
      return false;
    }
  }
  return true;
}

std::string AppOptions::Usage() {
  return "usage: idle-dungeon [options]\n"
         "  --data-dir DIR    folder of the save and other files (default $XDG_DATA_HOME/idle-dungeon)\n"
         "  --settings FILE   settings overriding config/settings.json key by key\n"
         "  --seed N          seeds the random source\n"
         "  --headless        no window; 1/60 s frames as fast as possible; without --seconds\n"
         "                    or --script it runs until interrupted (Ctrl+C)\n"
         "  --seconds N       stop after N seconds of game time\n"
         "  --script FILE     drive the game: wait S, click PATH, tap X Y, type PATH TEXT,\n"
         "                    print PATH, shot FILE.png, quit (one command a line)\n"
         "  --verbose         every log line on the console, not only warnings and errors\n"
         "  --help            this text\n";
}

}  // namespace engine
