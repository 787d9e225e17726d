// The idle-dungeon executable: a window by default, or headless for scripted runs.
#include "engine/app/AppHost.hpp"
#include "game/GameBoot.hpp"
#include "game/core/JsonFileSystem.hpp"

// Quitting (window closed, a script's quit, the end of --seconds) waits for the last save to land.
int main(int argc, char** argv) {
  int status = engine::AppHost::Main(argc, argv, game::Boot);
  game::JsonFileSystem::WaitForSaves();
  return status;
}
