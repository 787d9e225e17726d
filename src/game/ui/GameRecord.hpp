// The running game's controller and its record, as the screens reach them: one place for both.
#pragma once
#include "game/core/MainController.hpp"

namespace game {

inline MainController& Controller() { return *MainController::Instance; }
inline MainData& Record() { return *Controller().mainData; }

}  // namespace game
