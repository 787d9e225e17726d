// Splits a label's text into coloured runs: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>,
// nested; any other tag, a malformed one or an unmatched </color> stays as literal text.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextRun.hpp"

namespace engine {

class RichText {
 public:
  // Runs in order, without empty ones, neighbours of the same colour merged; "\n" stays in the text.
  static std::vector<TextRun> Parse(std::string_view text, Color base);
  // The text without its colour tags.
  static std::string Strip(std::string_view text);
};

}  // namespace engine
