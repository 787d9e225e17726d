// A label: its text reads back exactly as written; with richText the renderer colours the
// <color=#RRGGBB> runs, and "\n" breaks the line.
#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/TextRun.hpp"

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
 public:
  static constexpr const char* kTypeName = "Text";

  // Labels let pointer hits through to what lies under them unless a layout says otherwise.
  Text() { raycastTarget = false; }

  std::string text;
  int fontSize = 36;  // canvas units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool richText = true;
  bool wrap = true;  // break lines at the rect's width

  // The runs to draw: the colour tags applied over color when richText is on, else the raw text.
  std::vector<TextRun> Runs() const;
};

}  // namespace engine
