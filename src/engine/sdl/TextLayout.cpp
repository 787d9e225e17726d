/*
 * Cuts runs into unbreakable units, then places them greedily on lines. Split decides where a
 * break may fall, Lay decides where one is needed, and LineBuilder joins neighbours of one colour
 * into pieces. Widths come only from the caller's measure function.
 */
#include "engine/sdl/TextLayout.hpp"

namespace engine {
namespace {

// One unbreakable unit: a Latin word, a run of spaces, one wide character, or a line break.
struct Unit {
  std::string text;
  Color color;
  bool space = false;
  bool newline = false;
};

// Length of a UTF-8 character from its first byte; a stray byte counts as 1, so the scan always
// advances.
size_t CharLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

enum class Class { Word, Space, Wide, Newline };

Class ClassOf(std::string_view ch) {
  if (ch == "\n") return Class::Newline;
  if (ch == " " || ch == "\t") return Class::Space;
  // Two-byte letters such as é stay within words; anything of three bytes or more may break on
  // either side.
  return ch.size() >= 3 ? Class::Wide : Class::Word;
}

void Split(const TextRun& run, std::vector<Unit>& out) {
  const std::string& s = run.text;
  // Newline never extends a unit, so each run opens a new one.
  Class last = Class::Newline;
  for (size_t i = 0; i < s.size();) {
    // A character cut off at the end of the text is shortened to the bytes left.
    size_t n = std::min(CharLength(static_cast<unsigned char>(s[i])), s.size() - i);
    std::string_view ch(s.data() + i, n);
    i += n;
    if (ch == "\r") continue;
    Class c = ClassOf(ch);
    bool extend = !out.empty() && c == last && (c == Class::Word || c == Class::Space) && out.back().color == run.color;
    if (!extend) out.push_back({{}, run.color, c == Class::Space, c == Class::Newline});
    if (c != Class::Newline) out.back().text += ch;
    last = c;
  }
}

class LineBuilder {
 public:
  explicit LineBuilder(const TextLayout::Measure& m) : measure_(m) {}

  float width() const { return lines_.empty() ? 0 : lines_.back().width; }
  bool emptyLine() const { return lines_.back().pieces.empty(); }
  void NewLine() { lines_.emplace_back(); }

  void Add(const Unit& u, float w) {
    auto& line = lines_.back();
    if (!line.pieces.empty() && line.pieces.back().color == u.color) {
      auto& p = line.pieces.back();
      p.text += u.text;
      // The joined text is measured again, since its width may differ from the sum of its parts.
      p.width = measure_(p.text);
    } else {
      line.pieces.push_back({u.text, u.color, line.width, w});
    }
    line.width = line.pieces.back().x + line.pieces.back().width;
  }

  std::vector<TextLine> Take() { return std::move(lines_); }

 private:
  const TextLayout::Measure& measure_;
  std::vector<TextLine> lines_{1};
};

}  // namespace

std::vector<TextLine> TextLayout::Lay(const std::vector<TextRun>& runs, const Measure& measure, float maxWidth,
                                      bool wrap) {
  std::vector<Unit> units;
  for (auto& r : runs) Split(r, units);
  LineBuilder lines(measure);
  bool wrapping = wrap && maxWidth > 0;
  for (auto& u : units) {
    if (u.newline) {
      lines.NewLine();
      continue;
    }
    float w = measure(u.text);
    // With maxWidth 100, a word of 30 after 80 moves down. A unit too wide for an empty line stays
    // there and overflows.
    if (wrapping && !lines.emptyLine() && lines.width() + w > maxWidth) {
      lines.NewLine();
      if (u.space) continue;  // a break swallows the spaces at it
    }
    lines.Add(u, w);
  }
  return lines.Take();
}

}  // namespace engine
