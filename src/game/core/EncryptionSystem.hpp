// Scrambles the save text: XOR of its UTF-16 code units with a repeating key of 8 ASCII letters.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

class EncryptionSystem {
 public:
  static constexpr std::size_t kKeyLength = 8;

  // Unit i of the text's UTF-16 form is XORed with key letter (i mod 8); the result is returned as UTF-8.
  // A Chinese character is one unit and a supplementary character two, so the key advances per unit,
  // not per byte. As the key letters are below 128 only the low 7 bits of a unit change: every
  // character keeps its UTF-8 length and surrogate pairs stay pairs, so the result is always valid UTF-8
  // (ASCII may turn into control characters, NUL included). Nothing when the key is not 8 ASCII letters
  // or the text is not valid UTF-8 (both logged).
  static std::optional<std::string> StrEncryption(std::string_view text, std::string_view key);
  // The inverse, which is the same operation.
  static std::optional<std::string> ReStrEncryption(std::string_view text, std::string_view key);

  static bool IsValidKey(std::string_view key);
};

}  // namespace game
