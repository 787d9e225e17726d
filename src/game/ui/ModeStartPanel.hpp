// Base of the three run pickers (dungeons, secret realms, strange beasts): the
// pending choice with its confirmation, and the mode start that moves the
// battle field from the main dungeon into a run. A picker takes it as its
// screen's base: DialogScreen<MapBtnPanel, engine::PanelData, ModeStartPanel>.
#pragma once
#include <string>
#include <vector>

#include "game/core/GameMode.hpp"
#include "game/ui/DialogScreen.hpp"

namespace game {

class ModeStartPanel : public DialogScreenBase {
 public:
  // The pending choice, set by a row and read by the confirmation.
  GameMode mapNumber = GameMode::MainDungeon;
  std::string mapName;
  std::string mapTitleName;

  engine::Button* ZCloseBtn = nullptr;
  engine::Button* ZClosePanel = nullptr;
  std::vector<engine::Button*> rows;  // Item1, Item2, ...
  std::vector<engine::Text*> ItemText;    // Item1Text, Item2Text, ...
  std::vector<engine::Text*> ItemNumber;  // Item1Number, Item2Number, ...
  ConfirmDialog dialog;

  // A click on row k (0 based): the screen's own test, then the question.
  virtual void Choose(int k) = 0;
  // The confirmation: refused with the screen's toast while any run is in
  // progress, else the screen's own bookkeeping and the mode start.
  void StartRun();

 protected:
  // Binds the close controls, the rows Item1 to Item<count>, the
  // confirmation and the rows' labels ItemText and ItemNumber.
  void BindRunControls(engine::LayoutBinder& binder, int count);
  // The labels <prefix><row><suffix> of every row, such as Item1Number.
  std::vector<engine::Text*> BindRowLabels(engine::LayoutBinder& binder, const std::string& prefix,
                                           const std::string& suffix);
  // Shows the question and keeps the choice for the confirmation.
  void Ask(GameMode mode, std::string map, std::string title, const std::string& question);
  virtual const char* BusyToast() const = 0;
  // Entries, task rows or cooldown of the chosen run; the mode number is
  // already set.
  virtual void Bookkeep() {}
  // Wires the rows and the confirmation.
  void Init() override;

 private:
  void RunModeStart();
};

}  // namespace game
