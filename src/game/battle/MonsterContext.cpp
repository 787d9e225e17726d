#include "game/battle/MonsterContext.hpp"

#include "engine/audio/Audio.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/core/MainController.hpp"
#include "game/core/SafeMath.hpp"

namespace game {

MainData& MonsterContext::Data() { return *MainController::Instance->mainData; }

engine::GameObject* MonsterContext::Hero() {
  return PlayerGenerator::Instance ? PlayerGenerator::Instance->player.get() : nullptr;
}

Player* MonsterContext::HeroController() {
  return PlayerGenerator::Instance ? PlayerGenerator::Instance->playerController.get() : nullptr;
}

void MonsterContext::AddTask(int k, int64_t amount) {
  auto& tasks = Data().taskNumber;
  if (k >= 0 && k < static_cast<int>(tasks.size())) tasks[k] = SatAdd(tasks[k], amount);
}

void MonsterContext::PlayEffect(const char* path) { engine::Audio::Current().PlayEffect(path); }

}  // namespace game
