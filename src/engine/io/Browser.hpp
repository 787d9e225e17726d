// Opens web pages in the system browser (xdg-open), http and https only; headless it only logs.
#pragma once
#include <string_view>

namespace engine {

class Browser {
 public:
  // Starts xdg-open with the address as its one argument (no shell) and does not wait for it.
  // Other schemes are refused and logged. True when the page was handed on (or logged, headless).
  static bool Open(std::string_view url);
  // Headless: log "open url: ..." instead of starting anything (tests, headless runs).
  static void SetHeadless(bool headless);
};

}  // namespace engine
