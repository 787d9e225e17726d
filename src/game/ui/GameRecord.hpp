// The running game's controller and its record, as the screens, the widgets, the battle and the
// services reach them: one place for both.
#pragma once
#include "game/core/MainController.hpp"

namespace game {

// Whether a game runs: false before the controller wakes and once it is gone.
inline bool HasController() { return MainController::Instance != nullptr; }
inline MainController& Controller() { return *MainController::Instance; }
inline MainData& Record() { return *Controller().mainData; }
// Whether a game runs with its record loaded.
inline bool HasRecord() { return HasController() && Controller().mainData != nullptr; }

}  // namespace game
