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

}  // namespace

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
  s.console->set_level(on ? spdlog::level::debug : spdlog::level::info);
}

}  // namespace engine
