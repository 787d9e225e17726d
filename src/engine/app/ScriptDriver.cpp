/*
 * Plays a list of commands on the host in order. Each call to Advance runs commands until a wait
 * is pending, the list ends, or one of them quits or fails; Run carries out a single command and
 * reports its error.
 */
#include "engine/app/ScriptDriver.hpp"

#include <ostream>

#include "engine/core/Time.hpp"

namespace engine {

ScriptDriver::ScriptDriver(HostActions& host, std::vector<ScriptCommand> commands, std::ostream& out, std::ostream& err)
    : host_(host), commands_(std::move(commands)), out_(out), err_(err) {}

ScriptDriver::State ScriptDriver::Advance() {
  // Waits count the loop's own (unscaled) time, so a paused game cannot stall a script.
  while (state_ == State::Running && Time::unscaledTime + 1e-9 >= waitUntil_) {
    // The end is noticed only once the last wait has passed, so a script that closes with a wait
    // stays Running for that time.
    if (next_ == commands_.size()) {
      state_ = State::Finished;
      break;
    }
    if (!Run(commands_[next_++])) state_ = State::Failed;
  }
  return state_;
}

bool ScriptDriver::Run(const ScriptCommand& c) {
  using K = ScriptCommand::Kind;
  HostResult r;
  switch (c.kind) {
    case K::Wait:
      waitUntil_ = Time::unscaledTime + c.seconds;
      return true;
    case K::Quit:
      // Returning true matters here: false would make Advance overwrite Quit with Failed.
      state_ = State::Quit;
      return true;
    case K::Click: r = host_.Click(c.path); break;
    case K::Tap: r = host_.Tap(c.x, c.y); break;
    case K::Type: r = host_.Type(c.path, c.text); break;
    case K::Shot: r = host_.Shot(c.path); break;
    case K::Print:
      r = host_.Text(c.path);
      if (r) out_ << r.value << std::endl;
      break;
  }
  if (!r) err_ << "script line " << c.line << ": " << r.error << std::endl;
  return r.ok;
}

}  // namespace engine
