/*
 * Scrambles text with a repeating key and, by the same operation, restores it. Both public methods
 * call Scramble, which checks the key, walks the UTF-8 input one code point at a time and writes
 * UTF-8 again. The key position moves on once per UTF-16 unit, so the decoder has to recognise
 * characters exactly for the two directions to stay in step.
 */
#include "game/core/EncryptionSystem.hpp"

#include "engine/core/Log.hpp"

namespace game {
namespace {

// Decodes the code point at text[pos], advancing pos; nothing for malformed, overlong or surrogate forms.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& pos) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  // A lead of 0x80 to 0xBF is a stray continuation byte and gets -1, which the next line tests
  // before the cast to an unsigned size.
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  // The last byte needed must exist: a three-byte form at position 0 of a two-byte text gives 0 +
  // 2 >= 2 and is refused.
  if (extra < 0 || lead > 0xF4 || pos + static_cast<std::size_t>(extra) >= text.size()) return std::nullopt;
  // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra
  // bytes.
  char32_t cp = lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    unsigned char c = byte(pos + i);
    if ((c & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (c & 0x3F);
  }
  static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
  // The minimum for each length rejects overlong forms: C0 80 decodes to 0, which is below 0x80.
  if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  // pos moves on success alone, so the caller's error message names the start of the bad sequence.
  pos += static_cast<std::size_t>(extra) + 1;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::optional<std::string> Scramble(std::string_view text, std::string_view key) {
  if (!EncryptionSystem::IsValidKey(key)) {
    engine::Log::Error("save key refused: it must be {} ASCII letters (it has {} characters)",
                       EncryptionSystem::kKeyLength, key.size());
    return std::nullopt;
  }
  std::string out;
  out.reserve(text.size());
  std::size_t unit = 0;
  // Each call uses up one letter, so it must run exactly once per unit. The key check above rules
  // out an empty key.
  auto keyUnit = [&] {
    char16_t letter = static_cast<char16_t>(key[unit]);
    unit = unit + 1 == key.size() ? 0 : unit + 1;
    return letter;
  };
  for (std::size_t pos = 0; pos < text.size();) {
    // The JSON text is almost all ASCII: one byte, one unit, XOR with a letter stays one byte.
    if (auto byte = static_cast<unsigned char>(text[pos]); byte < 0x80) {
      // For example '{' (0x7B) with key letter 'a' (0x61) becomes 0x1A, and 0x1A with 'a' gives
      // 0x7B again.
      out.push_back(static_cast<char>(byte ^ keyUnit()));
      ++pos;
      continue;
    }
    auto cp = NextCodePoint(text, pos);
    if (!cp) {
      engine::Log::Error("text to scramble is not valid UTF-8 at byte {}", pos);
      return std::nullopt;
    }
    if (*cp < 0x10000) {
      AppendUtf8(out, static_cast<char16_t>(*cp) ^ keyUnit());
      continue;
    }
    // A supplementary character is a surrogate pair; each half takes its own key letter and, with
    // letters below 128, stays a half of the same kind.
    char16_t high = static_cast<char16_t>(0xD800 + ((*cp - 0x10000) >> 10)) ^ keyUnit();
    // A separate statement from the high half, so the high half surely takes the earlier letter.
    // U+1F600 is D83D DE00; with letters 'a' and 'b' it becomes D85C DE62, which joins to U+27262.
    char16_t low = static_cast<char16_t>(0xDC00 + ((*cp - 0x10000) & 0x3FF)) ^ keyUnit();
    AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (low - 0xDC00));
  }
  return out;
}

}  // namespace

bool EncryptionSystem::IsValidKey(std::string_view key) {
  if (key.size() != kKeyLength) return false;
  for (char c : key)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

std::optional<std::string> EncryptionSystem::StrEncryption(std::string_view text, std::string_view key) {
  return Scramble(text, key);
}

std::optional<std::string> EncryptionSystem::ReStrEncryption(std::string_view text, std::string_view key) {
  return Scramble(text, key);
}

}  // namespace game
