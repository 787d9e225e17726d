// The intro dialog: one typed line of story with skip and close.
#pragma once
#include <memory>

#include "engine/ui/PanelData.hpp"
#include "game/screens/DialogPanel.hpp"

namespace game {

// Holds nothing, because the line shown is a constant of the panel and an opener has no text to
// pass.
class DialogBoxData : public engine::PanelData {};

class DialogBox : public DialogPanel {
 public:
  // Also passed to OpenDialog, as the name of the panel to leave open.
  static constexpr const char* kName = "DialogBox";
  static constexpr const char* kLine = "在层层地牢中, 营救勇者们!";

  // Null until BindControls has run.
  engine::Text* TextChat = nullptr;
  engine::Button* Button_Skip = nullptr;
  engine::Button* DCloseBtn = nullptr;

  void BindControls(engine::LayoutBinder& binder) override;
  void OnInit(std::shared_ptr<engine::PanelData> data) override;
  void OnOpen(std::shared_ptr<engine::PanelData> data) override;
  void OnClear() override;

 private:
  // Replaced on each opening and released in OnClear.
  std::shared_ptr<DialogBoxData> data_;
};

}  // namespace game
