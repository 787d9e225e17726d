// The time gift: one reward out of four (a 6-star weapon, 12 talent scrolls, 150 diamonds or
// 100000 coins) for a video, or at once with the no-ads entitlement, while the offer is open
// (MainData::showTimeBtn). The option is the one whose check mark is shown.
#pragma once
#include <array>
#include <memory>

#include "engine/core/Ref.hpp"
#include "engine/ui/PanelData.hpp"
#include "game/ui/DialogScreen.hpp"

namespace engine {
class GameObject;
}

namespace game {

class MainPanel;

class TimeBtnPanelData : public engine::PanelData {
 public:
  engine::Ref<MainPanel> mainPanel;
};

class TimeBtnPanel : public DialogScreen<TimeBtnPanel, TimeBtnPanelData> {
 public:
  static constexpr const char* kName = "TimeBtnPanel";
  static constexpr int kOptions = 4;
  static constexpr int kWeaponOption = 1;

  engine::Button* ZCloseBtn = nullptr;
  engine::Button* ZClosePanel = nullptr;
  std::array<engine::Button*, kOptions> D{};
  std::array<engine::GameObject*, kOptions> Check{};
  engine::Button* ZEnterBtn = nullptr;
  engine::Text* Number = nullptr;

  void BindControls(engine::LayoutBinder& binder) override;

  // Option k's reward (1..4): what it pays, and how its row and the stand-in video name it.
  struct Option {
    enum Kind { Weapon, Scrolls, Gem, Coin } kind;
    int amount;         // the weapon's star, or how many
    const char* frame;  // the icon's quality frame
    const char* icon;
    const char* name;
    const char* desc;
  };
  static const Option& OptionOf(int k);
  // Pays option k and closes the offer: the weapon shows in the bag at once and waits for the
  // next refresh to be saved; the others refresh and save.
  static void PayOption(int k);

  // Shows option k's check mark (1..4) and hides the others.
  void Select(int k);
  // Pays the marked option at once with the no-ads entitlement, else asks for its video; refused
  // while the offer is closed, so one offer pays once. Closes the screen in every case.
  void Confirm();
  // The first option whose check mark is shown, 1..4; 0 when none is.
  int SelectedOption() const;

 private:
  void Init() override;
  void Open() override;
};

}  // namespace game
