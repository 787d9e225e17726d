// The invisible blow panel: every blow on the hero passes here; dodge, defence, negative status,
// health, hit sound and a red overlay while a landed blow's 0.4 s window runs, at most one
// landed blow per window.
#pragma once
#include <memory>

#include "engine/ui/Panel.hpp"
#include "engine/ui/PanelData.hpp"

namespace engine {
class GameObject;
}

namespace game {

class HitPanelData : public engine::PanelData {
 public:
  int atk = 0;
  bool isBoss = false;
  bool initPanel = false;  // a reset request, not a blow
};

class HitPanel : public engine::Panel {
 public:
  static constexpr const char* kName = "HitPanel";

  bool isFirstOpen = true;
  bool canShow = true;  // a blow may land
  engine::GameObject* HitShader = nullptr;

  void BindControls(engine::LayoutBinder& binder) override;
  void OnOpen(std::shared_ptr<engine::PanelData> data) override;
  void OnClear() override;

  // The blow itself: whether it lands, then the damage it deals.
  static bool Lands();
  static int Damage(int atk, bool isBoss);

 private:
  void ShowDodge();
  void Land(const HitPanelData& blow);

  std::shared_ptr<HitPanelData> data_;
  int window_ = 0;  // number of the latest blow window; a reset starts a new one
};

}  // namespace game
