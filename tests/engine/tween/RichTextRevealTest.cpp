/*
 * Checks cutting rich text to a number of visible characters, as a typewriter effect needs. Tags
 * count as nothing and are closed in every cut, while brackets that form no tag count as text.
 * Lengths are in characters, not bytes.
 */
#include "engine/tween/RichTextReveal.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Cut {
  int count;
  const char* expected;
};

TEST(RichTextRevealTest, CutsKeepTagsWholeAndCloseThem) {
  RichTextReveal reveal("ab<color=#FF0000>红色</color>cd");
  EXPECT_EQ(reveal.visibleLength(), 6);
  const Cut cuts[] = {
      {0, ""},
      {2, "ab"},
      {3, "ab<color=#FF0000>红</color>"},
      {4, "ab<color=#FF0000>红色</color>"},
      {5, "ab<color=#FF0000>红色</color>c"},
      {6, "ab<color=#FF0000>红色</color>cd"},
      {99, "ab<color=#FF0000>红色</color>cd"},
  };
  for (const Cut& c : cuts) EXPECT_EQ(reveal.Prefix(c.count), c.expected) << c.count;
}

TEST(RichTextRevealTest, NestedTagsCloseInReverseOrder) {
  RichTextReveal reveal("<b>x<color=#65DB8C> yz</color></b>");
  // The space after the inner tag is the second visible character, so the inner tag is opened for
  // it and closed first.
  EXPECT_EQ(reveal.Prefix(2), "<b>x<color=#65DB8C> </color></b>");
  EXPECT_EQ(reveal.Prefix(1), "<b>x</b>");
}

TEST(RichTextRevealTest, AngleBracketsThatAreNoTagsAreText) {
  const Cut cuts[] = {
      {3, "a <"},
      {5, "a < b"},
  };
  RichTextReveal reveal("a < b");
  EXPECT_EQ(reveal.visibleLength(), 5);
  for (const Cut& c : cuts) EXPECT_EQ(reveal.Prefix(c.count), c.expected);
  // Without a closing bracket all 11 characters are text. A tag without a name is text too.
  EXPECT_EQ(RichTextReveal("<color=#FFF").visibleLength(), 11);
  EXPECT_EQ(RichTextReveal("<=x>").visibleLength(), 4);
}

TEST(RichTextRevealTest, FourByteAndBrokenSequencesStayWhole) {
  // A four-byte character, a letter and a sequence missing its third byte count as three
  // characters.
  RichTextReveal reveal("\xF0\x9F\x98\x80z\xE4\xB8");
  EXPECT_EQ(reveal.visibleLength(), 3);
  EXPECT_EQ(reveal.Prefix(1), "\xF0\x9F\x98\x80");
  EXPECT_EQ(reveal.Prefix(2), "\xF0\x9F\x98\x80z");
}

}  // namespace
}  // namespace engine
