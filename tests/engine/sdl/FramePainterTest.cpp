#include <gtest/gtest.h>

#include "engine/app/Engine.hpp"
#include "engine/sdl/Screenshot.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UI.hpp"
#include "support/ShotPixel.hpp"

namespace engine {
namespace {

// A 1080 x 1920 shot of a scene with a camera (orthographic size 5: 192 pixels a unit) and a
// 4 x 4 pure red sprite of 16 pixels a unit, scaled 4 to one world unit.
struct FramePainterTest : ::testing::Test {
  FramePainterTest() {
    SpriteLibrary::SetProvider([](std::string_view name) -> std::optional<SpriteImage> {
      if (name != "red") return std::nullopt;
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

  Rgb At(int x, int y) { return ShotPixel(shot, x, y); }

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
  EXPECT_EQ(At(924 + 90, 768), kRed);
  EXPECT_EQ(At(924 + 110, 768), kBackground);
  EXPECT_EQ(At(540, 960), kBackground);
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
  sprite->sprite = "no-such-sprite";
  EXPECT_EQ(At(540, 960), kBackground);
}

TEST_F(FramePainterTest, HigherSortingOrderDrawsOnTop) {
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

// Whether a pixel of that colour is inside a rect of the shot (top-left origin).
bool Has(SDL_Surface* s, SDL_Rect r, Rgb c) {
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x)
      if (PixelOf(s, x, y) == c) return true;
  return false;
}

TEST_F(FramePainterTest, LabelTextIsDrawnInItsRectOverTheWorld) {
  auto& canvas = Canvas::Root();
  auto* label = UI::NewObject("Title", &canvas.transform());
  auto* rect = static_cast<RectTransform*>(&label->transform());
  rect->SetSize({600, 200});
  rect->SetAnchoredPosition({0, 600});  // canvas centre is (540, 960): the rect spans y 260..460
  auto* text = label->AddComponent<Text>();
  text->text = "<color=#00FF00>Hi</color> 你好\nworld";
  text->fontSize = 60;
  shot.Draw();
  SDL_Surface* s = shot.surface();
  EXPECT_TRUE(Has(s, {240, 260, 600, 200}, {0, 255, 0}));      // the coloured run
  EXPECT_TRUE(Has(s, {240, 260, 600, 200}, {255, 255, 255}));  // the rest, in the label's colour
  EXPECT_FALSE(Has(s, {0, 0, 1080, 250}, {255, 255, 255}));    // nothing above the rect
  EXPECT_FALSE(Has(s, {0, 470, 1080, 400}, {255, 255, 255}));  // nor below it, over the background
  EXPECT_EQ(At(540, 960), kRed);                                      // the world is still drawn
}

TEST_F(FramePainterTest, ImageFillsCutThePlainRect) {
  auto* go = UI::NewObject("Bar", &Canvas::Root().transform());
  static_cast<RectTransform*>(&go->transform())->SetSize({400, 100});  // x 340..740, y 910..1010
  auto* image = go->AddComponent<Image>();
  image->color = Color::Hex(0x0000FF);
  const Rgb blue{0, 0, 255};
  EXPECT_EQ(At(350, 920), blue);
  EXPECT_EQ(At(730, 1000), blue);
  image->fillMethod = Image::FillMethod::Horizontal;
  image->fillAmount = 0.5f;
  EXPECT_EQ(At(350, 960), blue);
  EXPECT_NE(At(730, 960), blue);
  image->fillMethod = Image::FillMethod::Vertical;
  EXPECT_EQ(At(540, 1000), blue);
  EXPECT_NE(At(540, 920), blue);
  image->fillMethod = Image::FillMethod::Radial360;
  image->fillAmount = 0.25f;  // from the bottom, clockwise: the lower-left quarter
  EXPECT_EQ(At(400, 990), blue);
  EXPECT_NE(At(680, 990), blue);
  EXPECT_NE(At(680, 930), blue);
}

}  // namespace
}  // namespace engine
