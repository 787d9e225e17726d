// The clock page of tests that want no network time: a loopback port nothing listens on, so the
// request is refused at once and the game keeps its own clock. Nothing leaves the machine.
#pragma once
#include <nlohmann/json.hpp>

namespace test {

inline constexpr const char* kRefusedClockUrl = "http://127.0.0.1:9/";

// The settings with the refused clock page unless they name a clock page of their own.
inline nlohmann::json PinClock(nlohmann::json settings) {
  if (!settings.contains("clockUrl")) settings["clockUrl"] = kRefusedClockUrl;
  return settings;
}

}  // namespace test
