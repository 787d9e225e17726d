/*
 * Starts a text tween that writes kLine into the label as the dialog is set up.
 */
#include "game/screens/DialogBox.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Text.hpp"

namespace game {

void DialogBox::Init() { engine::Tweens::Text(TextChat->gameObject(), &TextChat->text, kLine, 2); }

}  // namespace game
