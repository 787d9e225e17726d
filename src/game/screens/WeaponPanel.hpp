// The starter weapon screen: a new game picks one of four 3-star weapons before its first floor.
#pragma once

#include "engine/core/Ref.hpp"
#include "engine/ui/PanelData.hpp"
#include "game/core/ZhuangbeiData.hpp"
#include "game/ui/DialogScreen.hpp"

namespace game {

class MainPanel;

class WeaponPanelData : public engine::PanelData {
 public:
  engine::Ref<MainPanel> mainPanel;  // the hub that opened it
};

class WeaponPanel : public DialogScreen<WeaponPanel, WeaponPanelData> {
 public:
  static constexpr const char* kName = "WeaponPanel";

  // Present in the layout but left unwired: the screen closes only by confirming a weapon.
  engine::GameObject* ZClosePanel = nullptr;
  engine::Button* ZCloseBtn = nullptr;
  engine::GameObject* Frame = nullptr;  // the card that pops in over the backdrop
  engine::Button* D1 = nullptr;
  engine::Button* D2 = nullptr;
  engine::Button* D3 = nullptr;
  engine::Button* D4 = nullptr;
  engine::GameObject* Check = nullptr;
  engine::Button* ZEnterBtn = nullptr;
  engine::Text* Number = nullptr;

  // The starter item of a kind (1 melee, 2 bow, 3 sword, 4 staff) for a hero of that level.
  static ZhuangbeiData MakeStarterWeapon(int kind, int level);

  void BindControls(engine::LayoutBinder& binder) override;

 private:
  void Init() override;
  // Only the card pops in, and no other dialog's open closes this one.
  void Present(const char*) override { OpenUnclosable(Frame->transform()); }
  void Choose(engine::Button* button, int kind);
  void Confirm();

  int kind_ = 1;
};

}  // namespace game
