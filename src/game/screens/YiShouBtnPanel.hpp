// The strange-beast screen: each beast's health left, the damage dealt toward
// its next level, its level and bonus; a beast with health left can be fought
// as often as the player likes.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/PanelData.hpp"
#include "game/ui/ModeStartPanel.hpp"

namespace game {

class YiShouBtnPanel : public DialogScreen<YiShouBtnPanel, engine::PanelData, ModeStartPanel> {
 public:
  static constexpr const char* kName = "YiShouBtnPanel";
  static constexpr int kBeasts = 4;

  struct Beast {
    const char* weapon;  // the weapon kind that deals full damage, as the
                         // question names it
    const char* title;
    const char* bonus;
  };
  static const std::array<Beast, kBeasts> kBeastTable;

  // The labels, in units of 10,000 ("w") from the 64-bit values.
  static std::string HpLabel(int64_t hp);
  static std::string DamageLabel(int64_t damage, int64_t level);

  std::vector<engine::Text*> ItemHP, MessageText;

  void BindControls(engine::LayoutBinder& binder) override;
  void Choose(int b) override;

 protected:
  void Open() override;
  const char* BusyToast() const override { return "副本秘境进行中"; }
};

}  // namespace game
