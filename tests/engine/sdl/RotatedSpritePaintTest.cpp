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
#include "engine/ui/UI.hpp"
#include "support/ShotPixel.hpp"

namespace engine {
namespace {

const Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

// A 2 x 2 sprite of four colours: red top-left, green top-right, blue bottom-left, white
// bottom-right. Drawn 800 x 800 at the centre of a 1080 x 1920 shot, in the UI or in the world
// (camera of orthographic size 5: 192 pixels a unit; the sprite 2 / 16 units, scaled 33.33).
struct RotatedSpritePaintTest : ::testing::Test {
  RotatedSpritePaintTest() {
    SpriteLibrary::SetProvider([](std::string_view name) -> std::optional<SpriteImage> {
      if (name != "quarters") return std::nullopt;
      return SpriteImage{2, 2, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu}};
    });
    GameObject::New("Main Camera")->AddComponent<Camera>();
  }
  ~RotatedSpritePaintTest() override { SpriteLibrary::Clear(); }

  Transform& UiImage() {
    auto* go = UI::NewObject("Needle", &Canvas::Root().transform());
    static_cast<RectTransform*>(&go->transform())->SetSize({800, 800});
    go->AddComponent<Image>()->sprite = "quarters";
    return go->transform();
  }

  Transform& WorldSprite() {
    auto* go = GameObject::New("Needle");
    go->transform().localScale = {800.f / 192 * 8, 800.f / 192 * 8, 1};
    go->AddComponent<SpriteRenderer>()->sprite = "quarters";
    return go->transform();
  }

  Engine engine;
  Screenshot shot;
};

// The colours seen at the shot's top-left, top-right, bottom-left and bottom-right quarters of
// the drawing, for a counter-clockwise turn (positive z) of the sprite.
struct Turn {
  float degrees;
  Rgb topLeft, topRight, bottomLeft, bottomRight;
};

const Turn kTurns[] = {
    {0, kRed, kGreen, kBlue, kWhite},
    {90, kGreen, kWhite, kRed, kBlue},
    {180, kWhite, kBlue, kGreen, kRed},
    {270, kBlue, kRed, kWhite, kGreen},
    {-90, kBlue, kRed, kWhite, kGreen},
    {450, kGreen, kWhite, kRed, kBlue},
};

void ExpectTurns(Screenshot& shot, Transform& sprite, const char* where) {
  for (const Turn& t : kTurns) {
    sprite.SetEulerZ(t.degrees);
    shot.Draw();
    const SDL_Surface* s = shot.surface();
    EXPECT_EQ(PixelOf(s, 420, 710), t.topLeft) << where << " at " << t.degrees;
    EXPECT_EQ(PixelOf(s, 660, 710), t.topRight) << where << " at " << t.degrees;
    EXPECT_EQ(PixelOf(s, 420, 1210), t.bottomLeft) << where << " at " << t.degrees;
    EXPECT_EQ(PixelOf(s, 660, 1210), t.bottomRight) << where << " at " << t.degrees;
  }
}

TEST_F(RotatedSpritePaintTest, UiImageTurnsWithoutMirroring) { ExpectTurns(shot, UiImage(), "ui image"); }

TEST_F(RotatedSpritePaintTest, WorldSpriteTurnsWithoutMirroring) { ExpectTurns(shot, WorldSprite(), "world sprite"); }

}  // namespace
}  // namespace engine
