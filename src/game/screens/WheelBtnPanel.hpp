// The lucky wheel: one free spin a day, then 15 diamonds more a spin up to 105. A spin draws one
// of twenty slots, whose stop angle puts one of eight prize sectors under the pointer.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Ref.hpp"
#include "engine/ui/PanelData.hpp"
#include "game/ui/DialogScreen.hpp"

namespace game {

class MainPanel;

class WheelBtnPanelData : public engine::PanelData {
 public:
  engine::Ref<MainPanel> mainPanel;  // refreshed and saved after each spin
};

class WheelBtnPanel : public DialogScreen<WheelBtnPanel, WheelBtnPanelData> {
 public:
  static constexpr const char* kName = "WheelBtnPanel";
  static constexpr int kSlots = 20;
  static constexpr int kSectors = 8;
  static constexpr float kTurnSeconds = 3.8f;
  static constexpr int kPriceStep = 15;
  static constexpr int kPriceRaiseBelow = 100;

  bool bgCanClick = true;  // false while the wheel turns: the close controls wait for the prize
  int sector = 0;          // the sector under the pointer

  engine::Button* ShopCloseBtn = nullptr;
  engine::Button* ShopClosePanel = nullptr;
  engine::Button* StartBtn = nullptr;
  engine::Text* StartName = nullptr;
  engine::GameObject* Middle = nullptr;       // the pointer that turns
  engine::GameObject* MiddleKuang = nullptr;  // the frame over the sector under the pointer
  std::array<engine::GameObject*, kSectors> Prize{};  // Prize0 .. Prize7: each sector's icon and name

  // The stop angle of a slot 0..19.
  static float StopAngle(int slot);
  // The sector under the pointer at a rotation in degrees (any value; read as 0..360).
  static int SectorAt(float degrees);
  // Pays a sector's prize (the one its cell shows) into the record; the toast that names it.
  static std::string PayPrize(int sector);
  // The spin button's label for the next spin's cost.
  static std::string PriceLabel(int prize);

  void BindControls(engine::LayoutBinder& binder) override;
  void OnClose() override;

  void Spin();

 private:
  void Init() override;
  void Open() override;
  bool CanClose() const override { return bgCanClick; }
  void FollowPointer();
  void Stop();
  void AnnouncePrize();
  // Keeps what the hub shows while the paid prize is still a secret.
  void HoldHub(bool hold);
  void Refresh();
  int pendingSector_ = -1;  // the sector of the turning spin, its prize already paid; -1 when idle
  std::string prizeToast_;  // that prize's toast
};

}  // namespace game
