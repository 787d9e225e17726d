/*
 * Paints a bordered sprite through a UI image into an off-screen shot and reads single pixels back
 * to check slicing, stretching, tinting and partial fills. The fixture registers the sprite and
 * builds the scene; each test then changes the image's fields and samples points whose colours
 * tell the drawing modes apart. The sprite provider is static state, set in the constructor and
 * cleared in the destructor.
 */
#include <gtest/gtest.h>

#include "engine/app/Engine.hpp"
#include "engine/sdl/Screenshot.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UI.hpp"
#include "support/ShotPixel.hpp"

namespace engine {
namespace {

const Rgb kGreen{0, 255, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kBackground{0, 0, 64};

// A 24 x 24 panel sprite with a 6 px border: a red ring round a blue centre, its top-left and
// bottom-right pixels green. Drawn 800 x 800 in the middle of a 1080 x 1920 shot, so the rect
// spans x 140..939 and y 560..1359, over the camera's background.
struct UiPainterTest : ::testing::Test {
  UiPainterTest() {
    GameObject::New("Main Camera")->AddComponent<Camera>()->backgroundColor = Color::Hex(0x000040);
    SpriteLibrary::SetProvider([](std::string_view name) -> std::optional<SpriteImage> {
      if (name != "panel") return std::nullopt;
      SpriteImage s{24, 24, std::vector<uint32_t>(24 * 24)};
      for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
          // Columns and rows 0..5 and 18..23 form the ring, leaving a 12 x 12 blue centre.
          bool ring = x < 6 || y < 6 || x >= 18 || y >= 18;
          s.pixels[y * 24 + x] = ring ? 0xFFFF0000u : 0xFF0000FFu;
        }
      // Pixels are stored row by row, so front is (0, 0) and back is (23, 23). The two marks show
      // whether a corner was scaled or cut off.
      s.pixels.front() = s.pixels.back() = 0xFF00FF00u;
      s.border = {6, 6, 6, 6};
      return s;
    });
    auto* go = UI::NewObject("Panel", &Canvas::Root().transform());
    static_cast<RectTransform*>(&go->transform())->SetSize({800, 800});
    image = go->AddComponent<Image>();
    image->sprite = "panel";
  }
  ~UiPainterTest() override { SpriteLibrary::Clear(); }

  // Tests never draw the shot themselves, so a reading has to reflect the image's fields as they
  // are at that moment.
  Rgb At(int x, int y) { return ShotPixel(shot, x, y); }

  Engine engine;
  Screenshot shot;
  Image* image = nullptr;
};

TEST_F(UiPainterTest, SlicedCornersKeepTheirPixelSize) {
  // Each corner pixel is a 4 x 4 block, however large the rect.
  EXPECT_EQ(At(141, 561), kGreen);
  // The corner pixel covers x 140..143, so 145 already falls in the next block. At the far end the
  // last block is 936..939, and 934 lies just before it.
  EXPECT_EQ(At(145, 561), kRed);
  EXPECT_EQ(At(938, 1358), kGreen);
  EXPECT_EQ(At(934, 1358), kRed);
  EXPECT_EQ(At(540, 960), kBlue);

  struct Case {
    const char* what;
    float sliceScale;
    bool preserveAspect;
    int ring;  // thickness of the red ring in shot pixels
  };
  // Sliced, the 6 px border at 4 shot pixels each is 24 wide, and twice the scale makes 48.
  // Stretched, 800 / 24 is about 33.3 per sprite pixel, and 6 of them make 200.
  const Case cases[] = {
      {"sliced", 1, false, 24},
      {"sliced at twice the scale", 2, false, 48},
      {"preserved aspect stretches", 1, true, 200},
  };
  for (const auto& c : cases) {
    image->sliceScale = c.sliceScale;
    image->preserveAspect = c.preserveAspect;
    // Probes sit 2 pixels either side of the ring's inner edge: with a ring of 24, x 162 is red
    // and 166 blue. The right and bottom edges count back from 940 and 1360, one past the last
    // pixel.
    EXPECT_EQ(At(140 + c.ring - 2, 960), kRed) << c.what << ": left edge";
    EXPECT_EQ(At(140 + c.ring + 2, 960), kBlue) << c.what << ": left edge";
    EXPECT_EQ(At(940 - c.ring + 2, 960), kRed) << c.what << ": right edge";
    EXPECT_EQ(At(940 - c.ring - 2, 960), kBlue) << c.what << ": right edge";
    EXPECT_EQ(At(540, 560 + c.ring - 2), kRed) << c.what << ": top edge";
    EXPECT_EQ(At(540, 560 + c.ring + 2), kBlue) << c.what << ": top edge";
    EXPECT_EQ(At(540, 1360 - c.ring + 2), kRed) << c.what << ": bottom edge";
    EXPECT_EQ(At(540, 1360 - c.ring - 2), kBlue) << c.what << ": bottom edge";
  }
  // The tint multiplies each channel: red 255 * 0.5 rounds to 128, while the green corner has no
  // red to lose and stays as it was.
  image->color = Color(0.5f, 1, 1);
  EXPECT_EQ(At(141, 561), (Rgb{0, 255, 0}));
  EXPECT_EQ(At(150, 960), (Rgb{128, 0, 0}));
}

TEST_F(UiPainterTest, LinearFillsClipTheSlicedDrawing) {
  struct Case {
    const char* what;
    Image::FillMethod method;
    int origin;
    SDL_Point keptCorner, cutCorner, beforeCut, afterCut;
  };
  const SDL_Point topLeft{141, 561}, bottomRight{938, 1358};
  const Case cases[] = {
      {"from the left", Image::FillMethod::Horizontal, 0, topLeft, bottomRight, {530, 960}, {550, 960}},
      {"from the right", Image::FillMethod::Horizontal, 1, bottomRight, topLeft, {550, 960}, {530, 960}},
      {"from the bottom", Image::FillMethod::Vertical, 0, bottomRight, topLeft, {540, 970}, {540, 950}},
      {"from the top", Image::FillMethod::Vertical, 1, topLeft, bottomRight, {540, 950}, {540, 970}},
  };
  // Half of 800 is 400, so the cut falls at x 540 or y 960, and the probes lie 10 pixels to each
  // side of it. One green corner survives in each case, which tells the two origins apart.
  image->fillAmount = 0.5f;
  for (const auto& c : cases) {
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    EXPECT_EQ(At(c.keptCorner.x, c.keptCorner.y), kGreen) << c.what;
    EXPECT_EQ(At(c.cutCorner.x, c.cutCorner.y), kBackground) << c.what;
    // The cut shows the centre up to it, not the far border squeezed in.
    EXPECT_EQ(At(c.beforeCut.x, c.beforeCut.y), kBlue) << c.what;
    EXPECT_EQ(At(c.afterCut.x, c.afterCut.y), kBackground) << c.what;
  }
}

}  // namespace
}  // namespace engine
