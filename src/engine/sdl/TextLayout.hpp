// Breaks coloured runs of text into lines that fit a width: words of Latin script stay whole,
// Chinese characters break anywhere, "\n" always breaks.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/ui/TextRun.hpp"

namespace engine {

struct TextPiece {
  std::string text;
  Color color;
  float x = 0;  // from the start of its line
  float width = 0;
};

struct TextLine {
  std::vector<TextPiece> pieces;
  float width = 0;
};

class TextLayout {
 public:
  using Measure = std::function<float(const std::string& utf8)>;
  // maxWidth <= 0 or wrap false: lines break only at "\n".
  static std::vector<TextLine> Lay(const std::vector<TextRun>& runs, const Measure& measure, float maxWidth, bool wrap);
};

}  // namespace engine
