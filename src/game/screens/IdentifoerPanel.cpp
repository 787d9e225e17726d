/*
 * Reads the storeHomeUrl setting at each press of ZButton_YES, not once at setup.
 */
#include "game/screens/IdentifoerPanel.hpp"

#include "engine/io/Browser.hpp"
#include "engine/io/Settings.hpp"
#include "engine/ui/Button.hpp"

namespace game {

void IdentifoerPanel::Init() {
  ZButton_YES->onClick.AddListener([] { engine::Browser::Open(engine::Settings::String("storeHomeUrl")); });
}

}  // namespace game
