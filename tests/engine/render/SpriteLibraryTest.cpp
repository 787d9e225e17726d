/*
 * Checks a static sprite cache that asks a provider for an image by name. The fixture installs a
 * provider that counts its calls, and the tests compare that count, the returned pointers and the
 * log lines. The provider captures the fixture, so the destructor clears the library before the
 * fixture is gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.hpp"
#include "engine/render/SpriteLibrary.hpp"

using namespace engine;

namespace {

class SpriteLibraryTest : public ::testing::Test {
 protected:
  SpriteLibraryTest() {
    Log::Clear();
    SpriteLibrary::SetProvider([this](std::string_view name) -> std::optional<SpriteImage> {
      ++made;
      if (name == "Good_1") return SpriteImage{2, 1, {0xFF000000, 0xFFFFFFFF}};
      // A 4 by 4 image needs 16 pixels but gets one, so Get must refuse it.
      if (name == "broken") return SpriteImage{4, 4, {0xFF000000}};
      return std::nullopt;
    });
  }
  ~SpriteLibraryTest() override { SpriteLibrary::Clear(); }
  int made = 0;
};

int LinesWith(const std::string& fragment) {
  int n = 0;
  for (const auto& line : Log::Lines()) n += line.find(fragment) != std::string::npos;
  return n;
}

TEST_F(SpriteLibraryTest, SpritesAreMadeOnceAndKept) {
  const SpriteImage* first = SpriteLibrary::Get("Good_1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->pixels[1], 0xFFFFFFFFu);
  SpriteLibrary::Get("Effect_0");  // other entries do not move it
  EXPECT_EQ(SpriteLibrary::Get("Good_1"), first);
  // Good_1 costs one call despite two requests, and Effect_0 costs the other.
  EXPECT_EQ(made, 2);
}

TEST_F(SpriteLibraryTest, UnknownOrBrokenSpritesAreNullAndLoggedOnce) {
  for (const char* name : {"nope", "broken"}) {
    SCOPED_TRACE(name);
    Log::Clear();
    EXPECT_EQ(SpriteLibrary::Get(name), nullptr);
    EXPECT_EQ(SpriteLibrary::Get(name), nullptr);
    EXPECT_EQ(LinesWith(name), 1);
  }
}

TEST_F(SpriteLibraryTest, ClearForgetsTheProvider) {
  ASSERT_NE(SpriteLibrary::Get("Good_1"), nullptr);
  SpriteLibrary::Clear();
  EXPECT_EQ(SpriteLibrary::Get("Good_1"), nullptr);
}

}  // namespace
