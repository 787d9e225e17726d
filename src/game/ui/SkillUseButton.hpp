// A skill bar button `skillBtn`: opens the talent screen for its talent (named by its number).
#pragma once
#include "engine/core/Component.hpp"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class skillBtn : public engine::Component {
 public:
  int skillNumber = 0;
  engine::GameObject* cdImage = nullptr;  // "icon/cdImage", always hidden
  engine::Button* cdBtn = nullptr;

  void OnEnable() override;
  // Putting a talent on the bar starts nothing.
  void CDBegin(bool init);

 private:
  bool wired_ = false;
};

}  // namespace game
