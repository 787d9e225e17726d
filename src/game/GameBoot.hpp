// Builds the game's scene on a fresh engine: content, the UI root, the camera and the controller.
#pragma once

namespace game {

void Boot();

}  // namespace game
