/*
 * Keeps formatted log lines in a bounded in-memory tail and passes those at or above a threshold
 * to a stderr logger. Write stores a line before it applies the console filter, so the tail also
 * holds lines the console never showed. One mutex guards the tail and the console settings, and
 * Lines hands out a copy. Excerpt uses none of this state and takes no lock.
 */
#include "engine/core/Log.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <deque>
#include <mutex>

namespace engine {
namespace {

constexpr size_t kTailLines = 4000;

struct LogState {
  std::mutex mutex;
  std::deque<std::string> tail;
  std::shared_ptr<spdlog::logger> console = spdlog::stderr_color_mt("idle-dungeon");
  bool consoleOn = true;
  int consoleLevel = 1;  // the lowest level the console shows: warnings
};

// Never destroyed: a background thread may still log while the program's statics are torn down.
LogState& State() {
  static LogState* state = new LogState;
  return *state;
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 character at the start of `text` that is safe to print
// (not a C1 control), or 0.
size_t PrintableCharacter(std::string_view text) {
  auto c = static_cast<unsigned char>(text[0]);
  if (c >= 0x20 && c < 0x7F) return 1;
  size_t length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
  if (length == 0 || text.size() < length) return 0;
  for (size_t i = 1; i < length; ++i)
    if (!IsContinuation(static_cast<unsigned char>(text[i]))) return 0;
  // These characters take two bytes but are still controls: C2 85 is refused here, and Excerpt
  // then writes it as \xC2\x85.
  if (c == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) return 0;  // U+0080..U+009F
  return length;
}

}  // namespace

std::string Log::Excerpt(std::string_view text, size_t bytes) {
  if (text.size() > bytes) {
    // Steps back to the start of a split character: with a limit of 1, the two bytes C3 A9 give
    // end 0, so neither is kept.
    size_t end = bytes;
    while (end > 0 && IsContinuation(static_cast<unsigned char>(text[end]))) --end;
    text = text.substr(0, end);
  }
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    size_t length = PrintableCharacter(text);
    if (length == 0) {
      out += fmt::format("\\x{:02X}", static_cast<unsigned char>(text[0]));
      // Skips only the refused byte, so a valid character right after it is still recognised.
      length = 1;
    } else {
      out.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return out;
}

void Log::Write(int level, const std::string& text) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.tail.push_back(text);
  if (s.tail.size() > kTailLines) s.tail.pop_front();
  if (!s.consoleOn || level < s.consoleLevel) return;
  if (level < 0) s.console->debug(text);
  else if (level == 0) s.console->info(text);
  else if (level == 1) s.console->warn(text);
  else s.console->error(text);
}

std::vector<std::string> Log::Lines() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return {s.tail.begin(), s.tail.end()};
}

bool Log::Contains(const std::string& fragment) {
  // Searches a copy. Lines takes the mutex itself, so holding it here would deadlock.
  for (auto& line : Lines())
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

void Log::Clear() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.tail.clear();
}

void Log::SetConsole(bool on) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.consoleOn = on;
}

void Log::SetVerbose(bool on) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.consoleLevel = on ? -1 : 1;
  // The logger filters by its own level too, and would drop debug lines if only consoleLevel
  // changed.
  s.console->set_level(on ? spdlog::level::debug : spdlog::level::info);
}

}  // namespace engine
