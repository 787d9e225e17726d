// Plugs the chiptune synthesizer into the engine's clip library.
#pragma once

namespace game {

class ContentSounds {
 public:
  // Every clip path is then served by Chiptune; unknown paths get its blip.
  static void Install();
};

}  // namespace game
