// The dungeon picker: the five dungeon runs with today's entries left; a
// confirmed row spends an entry and starts the run.
#pragma once
#include <array>

#include "engine/ui/PanelData.hpp"
#include "game/ui/ModeStartPanel.hpp"

namespace game {

class MapBtnPanel : public DialogScreen<MapBtnPanel, engine::PanelData, ModeStartPanel> {
 public:
  static constexpr const char* kName = "MapBtnPanel";
  static constexpr int kDungeons = 5;

  // Dungeon d is mode d; its map object, question and story title.
  struct Dungeon {
    const char* label;
    const char* map;
    const char* question;
    const char* title;
  };
  static const std::array<Dungeon, kDungeons> kDungeonTable;

  void BindControls(engine::LayoutBinder& binder) override;
  void Choose(int d) override;

 protected:
  void Open() override;
  const char* BusyToast() const override { return "秘境异兽进行中"; }
  void Bookkeep() override;
};

}  // namespace game
