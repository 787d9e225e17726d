#include "game/battle/MonsterContext.hpp"

#include "engine/audio/Audio.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/core/MainController.hpp"

namespace game {

MainData& MonsterContext::Data() { return *MainController::Instance->mainData; }

engine::GameObject* MonsterContext::Hero() {
  return PlayerGenerator::Instance ? PlayerGenerator::Instance->player.get() : nullptr;
}

Player* MonsterContext::HeroController() {
  return PlayerGenerator::Instance ? PlayerGenerator::Instance->playerController.get() : nullptr;
}

void MonsterContext::AddTask(TaskRow row, int64_t amount) {
  Data().AddTask(row, amount);
}

void MonsterContext::PlayEffect(const char* path) { engine::Audio::Current().PlayEffect(path); }

}  // namespace game
