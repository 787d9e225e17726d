// The developer log: spdlog underneath, with an in-memory tail that tests can read.
#pragma once
#include <spdlog/fmt/fmt.h>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
 public:
  // Every line is kept in the tail; the console shows warnings and errors, all lines when verbose.
  template <class... A> static void Debug(fmt::format_string<A...> f, A&&... a) { Write(-1, fmt::format(f, std::forward<A>(a)...)); }
  template <class... A> static void Info(fmt::format_string<A...> f, A&&... a) { Write(0, fmt::format(f, std::forward<A>(a)...)); }
  template <class... A> static void Warn(fmt::format_string<A...> f, A&&... a) { Write(1, fmt::format(f, std::forward<A>(a)...)); }
  template <class... A> static void Error(fmt::format_string<A...> f, A&&... a) { Write(2, fmt::format(f, std::forward<A>(a)...)); }

  // How much of a text from outside a log line shows.
  static constexpr size_t kExcerptBytes = 200;
  // A text from outside (a header, an answer body, a server's error) fit for a log line: at most its
  // first `bytes` bytes, cut before a split UTF-8 character, with every control character and every
  // stray byte (not part of a UTF-8 character) written as \xNN, so that nothing it holds can steer the console.
  static std::string Excerpt(std::string_view text, size_t bytes = kExcerptBytes);

  // Lines written since the last Clear (message text only), oldest first.
  static std::vector<std::string> Lines();
  static bool Contains(const std::string& fragment);
  static void Clear();
  // Console output on or off (the unit tests keep it quiet).
  static void SetConsole(bool on);
  // Debug and info lines on the console too (`--verbose`).
  static void SetVerbose(bool on);

 private:
  static void Write(int level, const std::string& text);
};

}  // namespace engine
