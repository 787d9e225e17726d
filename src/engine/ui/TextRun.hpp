// A stretch of label text in one colour, as rich text splits it and the text painter lays it out.
#pragma once
#include <string>

#include "engine/core/Math.hpp"

namespace engine {

struct TextRun {
  std::string text;
  Color color;
};

}  // namespace engine
