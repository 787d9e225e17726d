/*
 * Turns colour-tagged text into runs with one left-to-right scan. Parse keeps a stack of colours
 * whose top paints the current text, and flushes the pending plain text through Append whenever a
 * tag is recognised. Strip reuses the same scan, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.hpp"

#include <optional>

#include "engine/ui/HexColor.hpp"

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

void Append(std::vector<TextRun>& runs, std::string_view text, Color color) {
  if (text.empty()) return;
  // Merging also joins text around an empty pair: "a<color=#FF0000></color>b" becomes the single
  // run "ab".
  if (!runs.empty() && runs.back().color == color) runs.back().text += text;
  else runs.push_back({std::string(text), color});
}

// The colour of an opening tag at the start of text, and the tag's length.
std::optional<Color> OpeningTag(std::string_view text, size_t& length) {
  if (!text.starts_with(kOpen)) return std::nullopt;
  size_t end = text.find('>');
  if (end == std::string_view::npos) return std::nullopt;
  auto color = HexColor::Parse(text.substr(kOpen.size(), end - kOpen.size()));
  // The length is written only for a valid colour; otherwise the scan moves on by one character
  // and the tag remains text.
  if (color) length = end + 1;
  return color;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, Color base) {
  std::vector<TextRun> runs;
  std::vector<Color> stack{base};
  size_t plainStart = 0;
  for (size_t i = 0; i < text.size();) {
    size_t length = 0;
    std::string_view rest = text.substr(i);
    auto open = text[i] == '<' ? OpeningTag(rest, length) : std::nullopt;
    // Requiring more than one entry keeps base at the bottom of the stack, so back() is valid even
    // after unmatched closing tags.
    bool close = !open && stack.size() > 1 && rest.starts_with(kClose);
    if (!open && !close) {
      ++i;
      continue;
    }
    Append(runs, text.substr(plainStart, i - plainStart), stack.back());
    if (open) {
      stack.push_back(*open);
    } else {
      stack.pop_back();
      length = kClose.size();
    }
    i += length;
    plainStart = i;
  }
  // Flushes the tail; a tag left open colours the text to the end.
  Append(runs, text.substr(plainStart), stack.back());
  return runs;
}

std::string RichText::Strip(std::string_view text) {
  std::string plain;
  for (auto& run : Parse(text, Color::white())) plain += run.text;
  return plain;
}

}  // namespace engine
