// The title screen: the main dungeon's map drifts behind one start button that opens the hub.
#pragma once
#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "game/ui/RecordScreen.hpp"

namespace engine {
class Button;
}

namespace game {

class Map;

class StartPanel : public RecordScreen<> {
 public:
  static constexpr const char* kName = "StartPanel";

  engine::Button* StartBtn = nullptr;

  void BindControls(engine::LayoutBinder& binder) override;

 private:
  void Init() override;
  void StartGame();

  engine::Ref<engine::GameObject> map_;
  engine::Ref<Map> mapController_;
};

}  // namespace game
