#include "game/GameBoot.hpp"

namespace game {

void Boot() {}

}  // namespace game
