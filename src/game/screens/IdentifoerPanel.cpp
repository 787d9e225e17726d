/*
 * Gives the notice's button its action: each press reads the `storeHomeUrl` setting at that moment
 * and hands it to the browser.
 */
#include "game/screens/IdentifoerPanel.hpp"

#include "engine/io/Browser.hpp"
#include "engine/io/Settings.hpp"
#include "engine/ui/Button.hpp"

namespace game {

void IdentifoerPanel::OnInit(std::shared_ptr<engine::PanelData> data) {
  data_ = Adopt<IdentifoerPanelData>(data);
  ZButton_YES->onClick.AddListener([] { engine::Browser::Open(engine::Settings::String("storeHomeUrl")); });
}

void IdentifoerPanel::OnClear() { data_.reset(); }

}  // namespace game
