/*
 * Compares Sha1::Hex with fixed digests for plain, non-ASCII and NUL-holding text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Sha1.hpp"

using engine::Sha1;

TEST(Sha1Test, KnownDigestsInLowercaseHex) {
  struct Case {
    // The text is a std::string so that its length survives: a const char* would cut "a\0b" to one
    // byte.
    std::string text, digest;
  } cases[] = {
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"\xE5\x85\x91\xE6\x8D\xA2", "a6fe6bdd9ff75f6644d400ea49be280e82aa7720"},  // UTF-8 bytes as given
      {std::string("a\0b", 3), "4a3dec2d1f8245280855c42db0ee4239f917fdb8"},      // the whole text, past a NUL
  };
  for (const auto& c : cases) EXPECT_EQ(Sha1::Hex(c.text), c.digest) << c.text;
}
