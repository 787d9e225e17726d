// The secret-realm picker: the four realms with their levels and cooldowns; a
// realm is entered while its label reads "可进入", and entering it puts its
// cooldown up.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/ui/PanelData.hpp"
#include "game/ui/ModeStartPanel.hpp"

namespace game {

class MjBtnPanel : public DialogScreen<MjBtnPanel, engine::PanelData, ModeStartPanel> {
 public:
  static constexpr const char* kName = "MjBtnPanel";
  static constexpr int kRealms = 4;
  static constexpr const char* kEnterable = "可进入";

  struct Realm {
    const char* name;
    const char* question;
    const char* title;
  };
  static const std::array<Realm, kRealms> kRealmTable;

  // Cooldown ticks added when a realm of that level starts.
  static int64_t AddedCooldown(int64_t level) { return level * 10 < 120 ? level * 10 : 120; }
  // "CD:<ticks>分钟" while the cooldown runs, else "可进入".
  static std::string CooldownLabel(float cooldown);

  void BindControls(engine::LayoutBinder& binder) override;
  void Choose(int r) override;

 protected:
  void Open() override;
  const char* BusyToast() const override { return "副本异兽进行中"; }
  void Bookkeep() override;
};

}  // namespace game
