// Base of the game's screens: the screen's own steps, which the record base runs once the record
// is adopted (RecordScreen), so that a screen overrides only what is its own.
#pragma once
#include "engine/ui/Panel.hpp"

namespace game {

class Screen : public engine::Panel {
 protected:
  // The screen's first-open and every-open steps.
  virtual void Init() {}
  virtual void Open() {}
};

}  // namespace game
