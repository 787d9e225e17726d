// The title screen: the main dungeon's map drifts behind one start button that opens the hub.
#pragma once
#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/PanelData.hpp"

namespace engine {
class Button;
}

namespace game {

class Map;

class StartPanelData : public engine::PanelData {};

class StartPanel : public engine::Panel {
 public:
  static constexpr const char* kName = "StartPanel";

  engine::Button* StartBtn = nullptr;

  void BindControls(engine::LayoutBinder& binder) override;
  void OnInit(std::shared_ptr<engine::PanelData> data) override;
  void OnClear() override;

 private:
  void StartGame();

  std::shared_ptr<StartPanelData> data_;
  engine::Ref<engine::GameObject> map_;
  engine::Ref<Map> mapController_;
};

}  // namespace game
