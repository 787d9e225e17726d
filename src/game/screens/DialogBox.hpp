// The intro dialog: one typed line of story with skip and close.
#pragma once
#include <memory>

#include "game/ui/DialogScreen.hpp"

namespace game {

class DialogBox : public DialogScreen<DialogBox> {
 public:
  // Also passed to OpenDialog, as the name of the panel to leave open.
  static constexpr const char* kName = "DialogBox";
  static constexpr const char* kLine = "在层层地牢中, 营救勇者们!";

  // Null until BindControls has run.
  engine::Text* TextChat = nullptr;
  engine::Button* Button_Skip = nullptr;
  engine::Button* DCloseBtn = nullptr;

  void BindControls(engine::LayoutBinder& binder) override;

 private:
  void Init() override;
};

}  // namespace game
