// A driver script: one command a line (wait, click, tap, type, print, shot, quit), parsed up front.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ScriptCommand {
  enum class Kind { Wait, Click, Tap, Type, Print, Shot, Quit };
  Kind kind = Kind::Quit;
  int line = 0;         // 1-based line in the script file
  double seconds = 0;   // wait
  std::string path;     // click, type, print; the file of shot
  std::string text;     // type: the rest of the line after the path
  float x = 0, y = 0;   // tap, canvas units with (0,0) at the bottom-left
};

class Script {
 public:
  // Blank lines and lines starting with '#' are skipped. False with "line N: reason" in error for
  // an unknown command or bad arguments.
  static bool Parse(std::string_view text, std::vector<ScriptCommand>& out, std::string& error);
  // Reads and parses a script file.
  static bool Load(const std::string& file, std::vector<ScriptCommand>& out, std::string& error);
};

}  // namespace engine
