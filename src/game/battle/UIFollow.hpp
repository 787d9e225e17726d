// Keeps a UI widget (an HP bar) over a world object and returns the widget when the object hides.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace game {

class UIFollow : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;
  engine::Slider* hp_slider = nullptr;
  engine::Image* light = nullptr;  // tinted by a boss's floor type
  int type = 1;

  void Update() override;
  void OnDisable() override;

 private:
  bool following_ = false;  // a target was seen since the widget was shown
};

}  // namespace game
