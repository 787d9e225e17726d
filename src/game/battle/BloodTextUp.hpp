// A floating number on the UI layer: rises for a short time and then returns to the pool.
#pragma once
#include <string>

#include "engine/core/Component.hpp"

namespace engine {
class Text;
}

namespace game {

class BloodTextUp : public engine::Component {
 public:
  float time = 0.6f;  // seconds of rise
  float addTime = 0;
  engine::Text* text = nullptr;  // found on the object when not set
  float speed = 1;
  bool isUpdate = false;

  void Awake() override;
  void Update() override;

  void SetText(const std::string& number);
  void SetTextBaoji(const std::string& number);

 private:
  void Begin(const std::string& number, float r, float g, float b, int maxRise);
};

}  // namespace game
