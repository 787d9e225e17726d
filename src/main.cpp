// The idle-dungeon executable: a window by default, or headless for scripted runs.
#include "engine/sdl/AppHost.hpp"
#include "game/GameBoot.hpp"
#include "game/core/JsonFileSystem.hpp"

// Quitting (window closed, Ctrl+C, SIGTERM, a script's quit, the end of --seconds) saves the record
// and waits for the last save to land.
int main(int argc, char** argv) {
  int status = engine::AppHost::Main(argc, argv, game::Boot, game::SaveAtQuit);
  game::JsonFileSystem::WaitForSaves();
  return status;
}
