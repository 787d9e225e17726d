// Base of the store platform's notices: a heading, a text, one button and a skip line over a backdrop.
// A notice takes it as its screen's base: DialogScreen<ShiMingPanel, engine::PanelData, NoticePanel>.
#pragma once
#include "game/ui/DialogScreen.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class NoticePanel : public DialogScreenBase {
 public:
  engine::GameObject* ZClosePanel = nullptr;
  engine::Text* ZText_Name = nullptr;
  engine::Text* Text_Entry1 = nullptr;
  engine::Button* ZButton_YES = nullptr;
  engine::Text* Text_Button_Skip = nullptr;

  void BindControls(engine::LayoutBinder& binder) override;

 protected:
  // A notice shows as it is: no pop-in, and it stays out of the dialogs' record.
  void Present(const char*) override {}
};

}  // namespace game
