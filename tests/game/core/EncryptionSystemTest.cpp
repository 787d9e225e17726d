#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.hpp"
#include "game/core/EncryptionSystem.hpp"

namespace game {
namespace {

std::string Scramble(const std::string& text, const std::string& key) {
  auto out = EncryptionSystem::StrEncryption(text, key);
  EXPECT_TRUE(out.has_value()) << "text '" << text << "' key " << key;
  return out.value_or("");
}

// Worked by hand: 中 is U+4E2D, one unit, so the 'a' after it takes key letter 1 ('B'), not letter 3.
// U+4E2D ^ 'A'(0x41) = U+4E6C = E4 B9 AC; 'a'(0x61) ^ 'B'(0x42) = 0x23 '#'.
// 😀 U+1F600 is the pair D83D DE00: D83D ^ 0x41 = D87C, DE00 ^ 0x42 = DE42, i.e. U+2F242 = F0 AF 89 82;
// the 'a' after it takes letter 2: 0x61 ^ 'C'(0x43) = 0x22 '"'.
TEST(EncryptionSystemTest, KeyAdvancesByUtf16UnitsNotBytes) {
  const struct {
    std::string plain, scrambled;
  } cases[] = {
      {"中a", "\xE4\xB9\xAC#"},
      {"\xF0\x9F\x98\x80" "a", "\xF0\xAF\x89\x82\""},
      {"abcdefghij", std::string("\x20\x20\x20\x20\x20\x20\x20\x20\x28\x28", 10)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Scramble(c.plain, "ABCDEFGH"), c.scrambled) << c.plain;
    EXPECT_EQ(Scramble(c.scrambled, "ABCDEFGH"), c.plain) << c.plain;
  }
}

TEST(EncryptionSystemTest, AsciiTextStaysOneBytePerCharacterAndMayHoldNul) {
  std::string text = "QingLong{\"coin\":500}";
  std::string scrambled = Scramble(text, "QingLong");
  EXPECT_EQ(scrambled.size(), text.size());
  EXPECT_EQ(scrambled.substr(0, 8), std::string(8, '\0'));
  EXPECT_EQ(*EncryptionSystem::ReStrEncryption(scrambled, "QingLong"), text);
}

// The code point of a one-character UTF-8 text.
char32_t OneCodePoint(const std::string& utf8) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
  if (utf8.size() == 1) return byte(0);
  char32_t cp = byte(0) & (0xFFu >> (utf8.size() + 1));
  for (std::size_t i = 1; i < utf8.size(); ++i) cp = (cp << 6) | (byte(i) & 0x3Fu);
  return cp;
}

// What a one-character text becomes with a key of one repeated letter: each UTF-16 unit XOR the letter.
char32_t Expected(char32_t cp, char letter) {
  char32_t k = static_cast<unsigned char>(letter);
  if (cp < 0x10000) return cp ^ k;
  char32_t high = (0xD800 + ((cp - 0x10000) >> 10)) ^ k, low = (0xDC00 + ((cp - 0x10000) & 0x3FF)) ^ k;
  return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// Every key letter against every kind of character, including the edges of each UTF-8 length and the
// code points next to the surrogate range: each character keeps its byte length, becomes exactly its
// units XOR the letter, and everything round-trips.
TEST(EncryptionSystemTest, EveryKeyLetterKeepsEveryCharacterClassIntact) {
  const std::string samples[] = {std::string(1, '\0'), "A", "~", "\x7F", "\u0080", "\u00E9", "\u07FF",
                                 "\u0800", "中", "\uD7FF", "\uE000", "\uFFFF", "\U00010000", "\U0001F600",
                                 "\U0010FFFF"};
  std::string letters;
  for (char c = 'A'; c <= 'Z'; ++c) letters += c;
  for (char c = 'a'; c <= 'z'; ++c) letters += c;
  for (char letter : letters) {
    std::string key(8, letter), all;
    for (const auto& sample : samples) {
      std::string scrambled = Scramble(sample, key);
      ASSERT_EQ(scrambled.size(), sample.size()) << "letter " << letter << " sample " << sample;
      EXPECT_EQ(OneCodePoint(scrambled), Expected(OneCodePoint(sample), letter)) << letter << " " << sample;
      EXPECT_EQ(Scramble(scrambled, key), sample);
      all += sample;
    }
    std::string rolling = letters.substr(static_cast<std::size_t>(letter % 40), 8);
    EXPECT_EQ(Scramble(Scramble(all, rolling), rolling), all) << rolling;
  }
}

TEST(EncryptionSystemTest, RefusesKeysThatAreNotEightAsciiLetters) {
  const std::string bad[] = {"", "Qing", "QingLongX", "QingLon1", "Qing Lon", "QingLo\xC3\xA9"};
  for (const auto& key : bad) {
    engine::Log::Clear();
    EXPECT_FALSE(EncryptionSystem::IsValidKey(key)) << key;
    EXPECT_FALSE(EncryptionSystem::StrEncryption("text", key).has_value()) << key;
    EXPECT_TRUE(engine::Log::Contains("save key refused")) << key;
    if (!key.empty()) {
      EXPECT_FALSE(engine::Log::Contains(key)) << "the key itself is never logged";
    }
  }
  EXPECT_TRUE(EncryptionSystem::IsValidKey("QingLong"));
}

TEST(EncryptionSystemTest, RefusesTextThatIsNotUtf8) {
  const std::string bad[] = {"\xFF", "ab\xC3", "\xC0\x80", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                             "\x80", "\xE4\xB8"};
  for (const auto& text : bad) EXPECT_FALSE(EncryptionSystem::ReStrEncryption(text, "QingLong").has_value());
}

}  // namespace
}  // namespace game
