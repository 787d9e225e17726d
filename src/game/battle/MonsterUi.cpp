/*
 * Shows a monster's health bar and the floating damage numbers, both taken from ObjectPool and
 * placed in UI coordinates through the controller. A bar is fetched when the monster has none and
 * reused after that, while each number gets its own pooled text.
 */
#include <algorithm>

#include "engine/core/Random.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "game/battle/BloodTextUp.hpp"
#include "game/battle/Monster.hpp"
#include "game/battle/MonsterContext.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/UIFollow.hpp"
#include "game/core/GameConstants.hpp"
#include "game/core/MainController.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

engine::Color FloorColour(int levelType) {
  static constexpr engine::Color kColours[7] = {
      GameConstants::color_yellow, GameConstants::color_white, GameConstants::color_green,
      GameConstants::color_purple, GameConstants::color_red,   GameConstants::color_ice,
      GameConstants::color_poison};
  // The clamp keeps a levelType outside 0 to 6 from reading past the table: 9 gets the last
  // colour.
  return kColours[std::clamp(levelType, 0, 6)];
}

}  // namespace

void Monster::CreateHpBar(const std::string& name, float value) {
  ObjectPool* pool = ObjectPool::Instance;
  // The name matters only while there is no bar; later calls just update the slider.
  if (!hpBar && pool && HasController()) {
    engine::GameObject* bar = pool->GetObject(name, pool->pools, true);
    bar->transform().localPosition = Controller().WorldPointToUILocalPoint(transform().position());
    uiFollow = bar->GetComponent<UIFollow>();
    if (uiFollow) uiFollow->target = &gameObject();
    bar->SetActive(true);
    hpBar = bar;
  }
  if (!uiFollow) return;
  if (engine::Slider* slider = uiFollow->hp_slider) {
    slider->value = value;
    slider->UpdateFill();
    slider->gameObject().SetActive(true);
  }
  if (isBoss) {
    if (uiFollow->light) uiFollow->light->color = FloorColour(levelType);
    return;
  }
  // Restarts the one-second countdown on each hit; without the stop, an earlier countdown would
  // hide the bar just after a fresh hit.
  hideHpBar.Stop();
  hideHpBar = StartCoroutine(HideHpBar(1));
}

engine::Routine Monster::HideHpBar(float time) {
  co_await engine::Wait(time);
  if (uiFollow && uiFollow->hp_slider) uiFollow->hp_slider->gameObject().SetActive(false);
}

void Monster::CreateBloodText(const std::string& number, bool baoji) {
  ObjectPool* pool = ObjectPool::Instance;
  // isShowText works as a gate: a number appears only while it is 0, and showing one sets it to
  // 0.2, so hits in between show none.
  if (!pool || !HasController() || Record().energy || isShowText != 0) return;
  isShowText = 0.2f;
  engine::GameObject* text = pool->GetObject("BloodText", pool->textPools, true);
  engine::Vector3 at = transform().position();
  at.x += engine::Random::Range(-0.25f, 0.25f);
  at.y += engine::Random::Range(-0.25f, 0.25f);
  text->transform().localPosition = Controller().WorldPointToUILocalPoint(at);
  text->SetActive(true);
  if (auto* blood = text->GetComponent<BloodTextUp>()) {
    if (baoji) blood->SetTextBaoji(number);
    else blood->SetText(number);
  }
  text->transform().SetAsLastSibling();
}

}  // namespace game
