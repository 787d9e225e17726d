/*
 * Animates a pooled floating number: Begin restarts its state, and Update lifts it until its time
 * is up, then deactivates the object.
 */
#include "game/battle/BloodTextUp.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Text.hpp"

namespace game {

void BloodTextUp::Awake() {
  if (!text) text = gameObject().GetComponentInChildren<engine::Text>(true);
}

void BloodTextUp::SetText(const std::string& number) {
  Begin(number, 220 / 255.f, 220 / 255.f, 220 / 255.f, 64);
}

void BloodTextUp::SetTextBaoji(const std::string& number) { Begin(number, 1, 1, 1, 54); }

void BloodTextUp::Begin(const std::string& number, float r, float g, float b, int maxRise) {
  if (text) {
    text->color = {r, g, b, 1};
    text->text = number;
  }
  transform().localScale = {0.36f, 0.36f, 0.36f};
  addTime = 0;
  speed = 1;
  // The random offset is added to the current position, so the caller must place the object before
  // setting the text.
  transform().localPosition.y += static_cast<float>(engine::Random::Range(-5, maxRise + 1));
  isUpdate = true;
}

void BloodTextUp::Update() {
  if (addTime < time && isUpdate) {
    addTime += engine::Time::deltaTime * speed;
    // The rise is per update, not per second: at 60 updates a second, 0.6 s lifts it about 43
    // units.
    transform().localPosition.y += 1.2f;
    return;
  }
  isUpdate = false;
  gameObject().SetActive(false);
}

}  // namespace game
