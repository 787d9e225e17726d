// Builds the game's scene on a fresh engine: content, the UI root, the camera and the controller.
#pragma once

namespace game {

void Boot();
// At a clean quit: hands the record to the background writer (the caller waits for the writes).
void SaveAtQuit();

}  // namespace game
