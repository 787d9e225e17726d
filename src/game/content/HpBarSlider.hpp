// The health slider shared by the hero's, the monsters' and the bosses' floating HP bars.
#pragma once

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Slider.hpp"

namespace game {

// Adds a "Slider" child of the given size, y above the bar's anchor, filled with fillSprite.
engine::Slider* AddHpSlider(engine::GameObject& bar, engine::Vector2 size, float y, const char* fillSprite);

}  // namespace game
