// Plays a parsed script on a running game, command by command, as the loop's time passes.
#pragma once
#include <iosfwd>
#include <vector>

#include "engine/app/HostActions.hpp"
#include "engine/app/Script.hpp"

namespace engine {

class ScriptDriver {
 public:
  enum class State { Running, Finished, Quit, Failed };

  ScriptDriver(HostActions& host, std::vector<ScriptCommand> commands, std::ostream& out, std::ostream& err);
  // Runs the commands that are due now, up to the next unfinished wait. A command that cannot be
  // carried out is reported on err with its line and the driver fails.
  State Advance();
  State state() const { return state_; }

 private:
  bool Run(const ScriptCommand& c);

  HostActions& host_;
  std::vector<ScriptCommand> commands_;
  std::ostream& out_;
  std::ostream& err_;
  size_t next_ = 0;
  double waitUntil_ = 0;
  State state_ = State::Running;
};

}  // namespace engine
