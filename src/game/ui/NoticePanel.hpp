// Base of the store platform's notices: a heading, a text, one button and a skip line over a backdrop.
#pragma once
#include "engine/ui/Panel.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class NoticePanel : public engine::Panel {
 public:
  engine::GameObject* ZClosePanel = nullptr;
  engine::Text* ZText_Name = nullptr;
  engine::Text* Text_Entry1 = nullptr;
  engine::Button* ZButton_YES = nullptr;
  engine::Text* Text_Button_Skip = nullptr;

  void BindControls(engine::LayoutBinder& binder) override;
};

}  // namespace game
