/*
 * Turns the label into coloured runs; empty text yields none in either mode.
 */
#include "engine/ui/Text.hpp"

#include "engine/ui/RichText.hpp"

namespace engine {

std::vector<TextRun> Text::Runs() const {
  if (richText) return RichText::Parse(text, color);
  if (text.empty()) return {};
  return {{text, color}};
}

}  // namespace engine
