// What a driver action on the running game did: done (with a value for reads) or why it could not be.
#pragma once
#include <string>

namespace engine {

struct HostResult {
  bool ok = true;
  std::string value;  // the text read by a read action
  std::string error;  // why the action could not be carried out

  explicit operator bool() const { return ok; }
  static HostResult Done(std::string value = {}) { return {true, std::move(value), {}}; }
  static HostResult Fail(std::string why) { return {false, {}, std::move(why)}; }
};

}  // namespace engine
