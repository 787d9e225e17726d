// The idle-dungeon executable: a window by default, or headless for scripted runs.
#include "engine/app/AppHost.hpp"
#include "game/GameBoot.hpp"

int main(int argc, char** argv) { return engine::AppHost::Main(argc, argv, game::Boot); }
