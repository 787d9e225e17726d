// The idle-dungeon executable: a window by default, or headless for scripted runs.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/app/Engine.hpp"
#include "engine/core/Log.hpp"

int main(int argc, char** argv) {
  bool headless = false;
  double seconds = 0;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless") headless = true;
    else if (a == "--seconds" && i + 1 < argc) seconds = std::atof(argv[++i]);
  }
  engine::Engine engine;
  if (headless) engine.Step(seconds);
  engine::Log::Info("stopped after {:.2f} s", seconds);
  return 0;
}
