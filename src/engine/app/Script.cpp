/*
 * Turns script text into a list of commands, stopping at the first bad line. Load reads the file
 * and hands its text to Parse, which takes each line's first word as the command and passes the
 * remainder to ParseArguments. The helpers work on string views that shrink as words are taken
 * off, so an empty remainder means there are no more arguments.
 */
#include "engine/app/Script.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// The casts are needed because isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Splits off the first word of s.
std::string_view NextWord(std::string_view& s) {
  s = Trim(s);
  size_t end = 0;
  while (end < s.size() && !std::isspace(static_cast<unsigned char>(s[end]))) ++end;
  auto word = s.substr(0, end);
  // Only the ends are trimmed: "box  hi  there" gives "box" and leaves "hi  there" with its inner
  // spaces.
  s = Trim(s.substr(end));
  return word;
}

template <class T>
bool Number(std::string_view word, T& out) {
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  // The whole word must be a number: "1.5s" fails on the leftover "s", "inf" on the finite check,
  // and a missing argument as an empty word.
  return ec == std::errc{} && end == word.data() + word.size() && std::isfinite(static_cast<double>(out));
}

// Parses the arguments of one command; returns the reason when they are wrong.
std::string ParseArguments(ScriptCommand& c, std::string_view rest) {
  using K = ScriptCommand::Kind;
  switch (c.kind) {
    case K::Wait:
      if (!Number(NextWord(rest), c.seconds) || c.seconds < 0 || !rest.empty()) return "wait takes seconds >= 0";
      return {};
    case K::Tap:
      // The || runs left to right, so X is taken off before Y.
      if (!Number(NextWord(rest), c.x) || !Number(NextWord(rest), c.y) || !rest.empty()) return "tap takes X Y";
      return {};
    case K::Type:
      c.path = NextWord(rest);
      // The text may be empty; only the path is required.
      c.text = rest;
      if (c.path.empty()) return "type takes PATH TEXT";
      return {};
    case K::Click:
    case K::Print:
    case K::Shot:
      c.path = NextWord(rest);
      if (c.path.empty() || !rest.empty()) return "expects exactly one argument";
      return {};
    case K::Quit:
      if (!rest.empty()) return "quit takes no argument";
      return {};
  }
  return {};
}

bool KindOf(std::string_view word, ScriptCommand::Kind& kind) {
  using K = ScriptCommand::Kind;
  static const std::pair<std::string_view, K> kinds[] = {{"wait", K::Wait},   {"click", K::Click}, {"tap", K::Tap},
                                                         {"type", K::Type},   {"print", K::Print}, {"shot", K::Shot},
                                                         {"quit", K::Quit}};
  for (auto& [name, k] : kinds)
    if (word == name) {
      kind = k;
      return true;
    }
  return false;
}

}  // namespace

bool Script::Parse(std::string_view text, std::vector<ScriptCommand>& out, std::string& error) {
  // After a failure, out holds the commands before the bad line.
  out.clear();
  std::istringstream in{std::string(text)};
  std::string raw;
  for (int line = 1; std::getline(in, raw); ++line) {
    // Trimming also drops the "\r" of CRLF files. The view points into raw, so what a command
    // keeps is copied into its own strings before the next line is read.
    std::string_view rest = Trim(raw);
    // A '#' counts only at the start; after "wait 1" it would be an extra argument and an error.
    if (rest.empty() || rest.front() == '#') continue;
    ScriptCommand c;
    c.line = line;
    auto word = NextWord(rest);
    if (!KindOf(word, c.kind)) {
      error = "line " + std::to_string(line) + ": unknown command '" + std::string(word) + "'";
      return false;
    }
    if (auto why = ParseArguments(c, rest); !why.empty()) {
      error = "line " + std::to_string(line) + ": " + std::string(word) + ": " + why;
      return false;
    }
    out.push_back(std::move(c));
  }
  return true;
}

bool Script::Load(const std::string& file, std::vector<ScriptCommand>& out, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read script " + file;
    return false;
  }
  std::ostringstream s;
  // An empty file leaves the text empty, which parses to no commands.
  s << in.rdbuf();
  if (!Parse(s.str(), out, error)) {
    error = file + " " + error;
    return false;
  }
  return true;
}

}  // namespace engine
