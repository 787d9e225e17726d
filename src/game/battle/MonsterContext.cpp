/*
 * Looks the hero up through PlayerGenerator::Instance on each call, so callers must expect null
 * while no generator is set, and forwards effect sounds to the audio.
 */
#include "game/battle/MonsterContext.hpp"

#include "engine/audio/Audio.hpp"
#include "game/battle/PlayerGenerator.hpp"

namespace game {

engine::GameObject* MonsterContext::Hero() {
  return PlayerGenerator::Instance ? PlayerGenerator::Instance->player.get() : nullptr;
}

Player* MonsterContext::HeroController() {
  return PlayerGenerator::Instance ? PlayerGenerator::Instance->playerController.get() : nullptr;
}

void MonsterContext::PlayEffect(const char* path) { engine::Audio::Current().PlayEffect(path); }

}  // namespace game
