// Checks web addresses before they reach the network or the system browser, and shortens them for the log.
#pragma once
#include <string>
#include <string_view>

namespace engine {

class HttpUrl {
 public:
  // An http:// or https:// address (scheme in any case) with a host, free of spaces and control characters.
  static bool IsWeb(std::string_view url);
  // A web address fit to carry a grant: https://, or http:// to a loopback host (127.0.0.0/8, ::1,
  // localhost) for local services.
  static bool IsHttpsOrLoopback(std::string_view url);
  // The address without its query and fragment, which may carry keys that must not reach the log.
  static std::string ForLog(std::string_view url);
};

}  // namespace engine
