/*
 * Makes Chiptune the source of clips and clears its log memory, so unknown paths warn again.
 */
#include "game/content/ContentSounds.hpp"

#include "engine/audio/ClipLibrary.hpp"
#include "game/content/Chiptune.hpp"

namespace game {

void ContentSounds::Install() {
  Chiptune::ForgetLogged();
  engine::ClipLibrary::SetProvider([](std::string_view path) { return std::optional<engine::Clip>(Chiptune::Get(path)); });
}

}  // namespace game
