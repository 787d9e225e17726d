// Cost of drawing one frame with the software renderer: 200 sprites under the camera and 100 labels.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/Engine.hpp"
#include "engine/sdl/Screenshot.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UI.hpp"

namespace {

// "s12": built by appending, which keeps GCC's -Wrestrict false alarm on operator+ away.
std::string Named(const char* prefix, int i) {
  std::string name = prefix;
  name += std::to_string(i);
  return name;
}

engine::SpriteImage Checker(uint32_t a, uint32_t b) {
  engine::SpriteImage img{16, 16, std::vector<uint32_t>(256)};
  // Row plus column decides the colour: pixel 16 is row 1, column 0, an odd sum, and takes a,
  // while pixel 17 is row 1, column 1, an even sum, and takes b.
  for (int i = 0; i < 256; ++i) img.pixels[i] = ((i / 16 + i % 16) % 2) ? a : b;
  return img;
}

void BuildScene() {
  engine::SpriteLibrary::SetProvider([](std::string_view name) -> std::optional<engine::SpriteImage> {
    // Any name but "a" gets the second colour, so a lookup through this provider never comes back
    // empty.
    return Checker(name == "a" ? 0xFFCC3030u : 0xFF30CC30u, 0xFF202020u);
  });
  engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>();
  for (int i = 0; i < 200; ++i) {
    auto* go = engine::GameObject::New(Named("s", i));
    // Twenty columns by ten rows: x runs from -2.5 to 2.25 and y from -4.5 to 3.6, which sprite
    // 199 reaches at column 19, row 9.
    go->transform().localPosition = {-2.5f + (i % 20) * 0.25f, -4.5f + (i / 20) * 0.9f, 0};
    go->transform().localEulerZ = static_cast<float>(i * 7);
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sprite = i % 2 ? "a" : "b";
    // Five orders against two alternating sprites put 20 of each sprite in every order, so neither
    // the order nor the image is uniform across the scene.
    sr->sortingOrder = i % 5;
  }
  auto& root = engine::Canvas::Root();
  for (int i = 0; i < 100; ++i) {
    auto* go = engine::UI::NewObject(Named("t", i), &root.transform());
    auto* rect = static_cast<engine::RectTransform*>(&go->transform());
    rect->SetSize({300, 60});
    // Four columns and 25 rows, x from -380 to 370 and y from -900 to 828. The columns are 250
    // apart and the labels 300 wide, so neighbours' rects overlap by 50.
    rect->SetAnchoredPosition({-380.f + (i % 4) * 250.f, -900.f + (i / 4) * 72.f});
    go->AddComponent<engine::Text>()->text = "<color=#FFCC00>" + std::to_string(i * 137) + "</color> 金币";
  }
}

void BM_SoftwareFrame(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine engine;
  BuildScene();
  engine::Screenshot shot;
  // The scene is built once outside the loop and no engine frame runs in between, so the time is
  // that of drawing alone.
  for (auto _ : state) shot.Draw();
  engine::SpriteLibrary::Clear();
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
