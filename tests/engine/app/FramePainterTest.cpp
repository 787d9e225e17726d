/*
 * Draws small scenes offscreen and compares single pixels with expected colours. The fixture
 * builds a camera and one red sprite inside a live Engine, each test changes the scene, and At
 * redraws it before reading a pixel. Sprite images come from a provider set on the static
 * SpriteLibrary, which the destructor clears so that later tests do not see it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/Engine.hpp"
#include "engine/app/Screenshot.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace engine {
namespace {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

// Lets a failed comparison print the colour as numbers.
std::ostream& operator<<(std::ostream& o, const Rgb& c) { return o << "(" << c.r << "," << c.g << "," << c.b << ")"; }

// A 1080 x 1920 shot of a scene with a camera (orthographic size 5: 192 pixels a unit) and a
// 4 x 4 pure red sprite of 16 pixels a unit, scaled 4 to one world unit.
struct FramePainterTest : ::testing::Test {
  FramePainterTest() {
    SpriteLibrary::SetProvider([](std::string_view name) -> std::optional<SpriteImage> {
      if (name != "red") return std::nullopt;
      // The pixels are 32-bit ARGB values, so 0xFFFF0000 is opaque red, and 16 of them fill the 4
      // x 4 image.
      return SpriteImage{4, 4, std::vector<uint32_t>(16, 0xFFFF0000u)};
    });
    auto* cam = GameObject::New("Main Camera")->AddComponent<Camera>();
    cam->backgroundColor = Color::Hex(0x000040);
    camera = &cam->gameObject();
    auto* go = GameObject::New("Hero");
    go->transform().localScale = {4, 4, 1};
    sprite = go->AddComponent<SpriteRenderer>();
    sprite->sprite = "red";
  }
  ~FramePainterTest() override { SpriteLibrary::Clear(); }

  // Each call draws a fresh frame, so a change to the scene shows up in the very next check. Rows
  // are pitch bytes apart, which may be more than width * 4, and the first three bytes of a pixel
  // are read as red, green and blue.
  Rgb At(int x, int y) {
    shot.Draw();
    SDL_Surface* s = shot.surface();
    auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }

  // Declared first, so the engine exists before the constructor body creates objects and is
  // destroyed after the screenshot.
  Engine engine;
  Screenshot shot;
  GameObject* camera = nullptr;
  SpriteRenderer* sprite = nullptr;
};

const Rgb kRed{255, 0, 0}, kBackground{0, 0, 64};

TEST_F(FramePainterTest, SpriteSitsWhereTheCameraPutsIt) {
  sprite->transform().localPosition = {2, 1, 0};
  // World (2, 1) is 384 px right of and 192 px above the centre (540, 960).
  EXPECT_EQ(At(924, 768), kRed);
  // The sprite is 192 px wide, so its edge lies 96 px from its centre: 90 px is still inside and
  // 110 px is outside.
  EXPECT_EQ(At(924 + 90, 768), kRed);
  EXPECT_EQ(At(924 + 110, 768), kBackground);
  EXPECT_EQ(At(540, 960), kBackground);
  // With the camera moved onto the sprite, the sprite appears at the centre and its former place
  // shows the background.
  camera->transform().localPosition = {2, 1, 0};
  EXPECT_EQ(At(540, 960), kRed);
  EXPECT_EQ(At(924, 768), kBackground);
}

TEST_F(FramePainterTest, TintGreyAndFlashChangeTheLook) {
  struct Case {
    const char* what;
    Color tint;
    std::string material;
    float flash;
    Rgb expected;
  };
  // Half of 255 is 127.5, which rounds to 128. Grey uses the luma weight of red, 0.299 * 255 =
  // 76.2, giving 76 in all three channels. A full flash replaces the colour with white.
  const Case cases[] = {
      {"plain", Color::white(), "Default", 0, kRed},
      {"tinted", Color(0.5f, 1, 1), "Default", 0, {128, 0, 0}},
      {"grey material", Color::white(), "Shader/SpriteGreyMaterial", 0, {76, 76, 76}},
      {"full flash", Color::white(), "Default", 1, {255, 255, 255}},
  };
  for (const auto& c : cases) {
    sprite->color = c.tint;
    auto m = std::make_shared<Material>(c.material);
    m->SetFloat("_FlashAmount", c.flash);
    sprite->SetMaterial(m);
    EXPECT_EQ(At(540, 960), c.expected) << c.what;
  }
}

TEST_F(FramePainterTest, HiddenSpritesAreNotDrawn) {
  sprite->gameObject().SetActive(false);
  EXPECT_EQ(At(540, 960), kBackground);
  sprite->gameObject().SetActive(true);
  // The provider returns nothing for this name, so an active renderer without an image must also
  // leave the background visible.
  sprite->sprite = "no-such-sprite";
  EXPECT_EQ(At(540, 960), kBackground);
}

TEST_F(FramePainterTest, HigherSortingOrderDrawsOnTop) {
  // This provider replaces the fixture's and answers any name, with green for all but red.
  SpriteLibrary::SetProvider([](std::string_view name) -> std::optional<SpriteImage> {
    uint32_t argb = name == "red" ? 0xFFFF0000u : 0xFF00FF00u;
    return SpriteImage{4, 4, std::vector<uint32_t>(16, argb)};
  });
  auto* green = GameObject::New("Green");
  green->transform().localScale = {4, 4, 1};
  auto* g = green->AddComponent<SpriteRenderer>();
  g->sprite = "green";
  EXPECT_EQ(At(540, 960), (Rgb{0, 255, 0}));  // same order: the later one is on top
  sprite->sortingOrder = 1;
  EXPECT_EQ(At(540, 960), kRed);
}

}  // namespace
}  // namespace engine
