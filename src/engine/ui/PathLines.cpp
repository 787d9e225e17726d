#include "engine/ui/PathLines.hpp"

namespace engine {
namespace {

bool Continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
bool Space(char byte) { return byte == ' ' || byte == '\n'; }

// The end of the next piece of the path from `from`: just after its next "/", else the path's end;
// a piece wider than `width` is cut at a character's start.
std::size_t PieceEnd(const std::string& path, std::size_t from, std::size_t width) {
  std::size_t slash = path.find('/', from);
  std::size_t end = slash == std::string::npos ? path.size() : slash + 1;
  if (end - from <= width) return end;
  end = from + width;
  while (end > from + 1 && Continues(path[end])) --end;
  return end;
}

}  // namespace

std::string PathLines(const std::string& path, std::size_t width) {
  std::string lines, line;
  for (std::size_t from = 0; from < path.size();) {
    std::size_t end = PieceEnd(path, from, width);
    if (!line.empty() && line.size() + (end - from) > width) lines += line + "\n", line.clear();
    line += path.substr(from, end - from);
    from = end;
  }
  return lines + line;
}

std::string BreakLongWords(const std::string& text, std::size_t width) {
  std::string out;
  for (std::size_t from = 0; from < text.size();) {
    std::size_t end = from;
    while (end < text.size() && Space(text[end]) == Space(text[from])) ++end;
    std::string run = text.substr(from, end - from);
    out += Space(text[from]) || run.size() <= width ? run : PathLines(run, width);
    from = end;
  }
  return out;
}

}  // namespace engine
