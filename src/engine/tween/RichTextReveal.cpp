/*
 * Splits the text once, on construction, into tag and character tokens, and builds every shorter
 * prefix from them. Prefix counts just the characters and keeps a stack of open tag names, so it
 * can close whatever the cut leaves open.
 */
#include "engine/tween/RichTextReveal.hpp"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

}  // namespace

RichTextReveal::RichTextReveal(std::string text) : text_(std::move(text)) { Tokenize(); }

void RichTextReveal::Tokenize() {
  for (size_t at = 0; at < text_.size();) {
    Token token{at, 0};
    token.size = TagSize(at, token);
    if (token.size) {
      token.tag = true;
    } else {
      // CharSize returns at least 1, so the loop moves on even over broken UTF-8.
      token.size = CharSize(at);
      ++visible_;
    }
    at += token.size;
    tokens_.push_back(std::move(token));
  }
}

// "<name>", "<name=value>" or "</name>"; anything else starting with '<' is plain text.
size_t RichTextReveal::TagSize(size_t at, Token& token) const {
  if (text_[at] != '<') return 0;
  size_t end = text_.find('>', at);
  if (end == std::string::npos) return 0;
  size_t p = at + 1;
  token.closing = p < end && text_[p] == '/';
  if (token.closing) ++p;
  size_t nameStart = p;
  while (p < end && IsLetter(text_[p])) ++p;
  if (p == nameStart) return 0;
  // A closing tag must end right after its name, and an opening one may go on only with '='.
  if (p < end && (token.closing || text_[p] != '=')) return 0;
  // Another '<' before the '>' means that '>' ends a later tag. This '<' is then plain text, and
  // the later tag gets its own token.
  if (text_.find('<', p) < end) return 0;
  token.name = text_.substr(nameStart, p - nameStart);
  return end - at + 1;
}

// Bytes of the UTF-8 sequence at `at`; a stray or cut-off byte counts as one character.
size_t RichTextReveal::CharSize(size_t at) const {
  auto lead = static_cast<unsigned char>(text_[at]);
  size_t n = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
  size_t k = 1;
  while (k < n && at + k < text_.size() && (static_cast<unsigned char>(text_[at + k]) & 0xC0) == 0x80)
    ++k;
  return k;
}

std::string RichTextReveal::Prefix(int count) const {
  if (count >= visible_) return text_;
  std::string out;
  std::vector<std::string> open;
  int shown = 0;
  for (const Token& token : tokens_) {
    bool closesTop = token.tag && token.closing && !open.empty() && open.back() == token.name;
    // Past the count, only closers of the innermost open tag are still copied. Cutting a bold "ab"
    // at 1 stops at the b, and the loop at the end adds the closer.
    if (shown >= count && !closesTop) break;
    out.append(text_, token.begin, token.size);
    if (!token.tag) {
      ++shown;
    } else if (!token.closing) {
      open.push_back(token.name);
    } else if (auto it = std::find(open.rbegin(), open.rend(), token.name); it != open.rend()) {
      // next(it).base() is the forward iterator to the same element. The nearest opener of that
      // name goes, even when tags cross.
      open.erase(std::next(it).base());
    }
  }
  for (auto it = open.rbegin(); it != open.rend(); ++it) out += "</" + *it + ">";
  return out;
}

}  // namespace engine
