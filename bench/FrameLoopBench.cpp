// Cost of one headless frame of the app host with many active objects that move every frame.
#include <benchmark/benchmark.h>

#include "engine/sdl/AppHost.hpp"
#include "engine/app/Engine.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace {

// "s12": built by appending, which keeps GCC's -Wrestrict false alarm on operator+ away.
std::string Named(const char* prefix, int i) {
  std::string name = prefix;
  name += std::to_string(i);
  return name;
}

class Drifter : public engine::Component {
 public:
  void Update() override {
    auto& t = transform();
    t.localPosition.x += engine::Time::deltaTime;
    if (t.localPosition.x > 10) t.localPosition.x = -10;
  }
};

void BM_FrameWithActiveObjects(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::AppOptions options;
  options.headless = true;
  engine::AppHost host(options);
  std::string error;
  const int count = static_cast<int>(state.range(0));
  host.Start(
      [count] {
        auto* root = engine::GameObject::New("Crowd");
        for (int i = 0; i < count; ++i)
          engine::GameObject::New(Named("o", i), &root->transform())->AddComponent<Drifter>();
      },
      error);
  for (auto _ : state) host.engine().Frame(1.f / 60.f);
}
BENCHMARK(BM_FrameWithActiveObjects)->Arg(100)->Arg(1000)->Arg(5000);

}  // namespace

BENCHMARK_MAIN();
