// The tasks and achievements screen: every task row with its progress and status, and the claim
// of a row whose counter has reached its target. The rows are the children of `contents`, named
// "Item" and their task row, in row order.
#pragma once
#include <memory>

#include "engine/core/Ref.hpp"
#include "engine/ui/PanelData.hpp"
#include "game/core/TaskRow.hpp"
#include "game/ui/DialogScreen.hpp"

namespace engine {
class GameObject;
}

namespace game {

class MainPanel;

class ChengjiuBtnPanelData : public engine::PanelData {
 public:
  engine::Ref<MainPanel> mainPanel;
};

class ChengjiuBtnPanel : public DialogScreen<ChengjiuBtnPanel, ChengjiuBtnPanelData> {
 public:
  static constexpr const char* kName = "ChengjiuBtnPanel";
  static constexpr int kBoundRows = 22;

  engine::Button* ZCloseBtn = nullptr;
  engine::Button* ZClosePanel = nullptr;
  engine::GameObject* contents = nullptr;
  ConfirmDialog dialog;  // part of the layout; this screen asks nothing

  void BindControls(engine::LayoutBinder& binder) override;

  // Claims the row when the task model finds it claimable now, whatever its label still shows.
  void Claim(engine::GameObject& row);
  // Writes a row's progress text (child 0) and status (child 2) for task row k.
  void UpdateRow(engine::GameObject& row, TaskRow k);

 private:
  void Init() override;
  void Open() override;
};

}  // namespace game
