// The worn-slot strip: six cells with the icons of the worn items (a click opens the worn item's
// detail) and the 29 effect icons, which it keeps in step with the speed-up time, the no-ads
// entitlement, weapon resonance and the negative status every frame.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class ysBtn;

class JinengUsePanel : public engine::Component {
 public:
  static constexpr int kSlots = 6;
  static constexpr float kIconSize = 60;

  engine::GameObject* content = nullptr;          // child "contents"
  std::vector<engine::GameObject*> contentItems;  // its children, in order
  engine::GameObject* item25 = nullptr;
  engine::GameObject* item26 = nullptr;
  engine::GameObject* item27 = nullptr;
  engine::GameObject* item28 = nullptr;
  ysBtn* item25_ys = nullptr;
  ysBtn* item28_ys = nullptr;

  void OnEnable() override;
  void Update() override;
  // Puts a copy of iconObj into worn-slot cell number, or hides that cell when iconObj is null.
  void UpdateUI(int number, engine::GameObject* iconObj);
  // The effect icon named after the effect number, or null.
  ysBtn* EffectIcon(int number) const;

 private:
  void SetUp();
  void SetUpEffect(engine::GameObject& icon, int number);
  void OpenWornItem(int slot);
  void FollowTimedEffect(engine::GameObject* icon, ysBtn*& ys, float seconds, int number);
  void FollowStandingEffect(engine::GameObject* icon, bool on, int number, bool hideWhenOff);

  bool setUp_ = false;
};

}  // namespace game
