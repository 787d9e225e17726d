/*
 * Builds a health bar from two nested images, a background and a fill, and hooks the fill's
 * rectangle to a Slider that starts at value 1.
 */
#include "game/content/HpBarSlider.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UI.hpp"

namespace game {
namespace {

// The cast is unchecked, so the object must carry a RectTransform, as those made by UI::NewObject
// here do.
engine::RectTransform& Rect(engine::GameObject& object) {
  return static_cast<engine::RectTransform&>(object.transform());
}

engine::Image* AddImage(engine::GameObject& object, const char* sprite) {
  auto* image = object.AddComponent<engine::Image>();
  image->sprite = sprite;
  image->raycastTarget = false;
  return image;
}

}  // namespace

engine::Slider* AddHpSlider(engine::GameObject& bar, engine::Vector2 size, float y, const char* fillSprite) {
  engine::GameObject* slider = engine::UI::NewObject("Slider", &bar.transform());
  Rect(*slider).SetSize(size);
  Rect(*slider).SetAnchoredPosition({0, y});
  AddImage(*slider, "ui/bar_bg");
  engine::GameObject* fill = engine::UI::NewObject("Fill", &slider->transform());
  AddImage(*fill, fillSprite);
  // The fill spans the slider's height; the slider moves its right edge with the value.
  Rect(*fill).SetAnchors({0, 0}, {1, 1});
  // With the anchors on the parent's corners, a zero sizeDelta makes the fill exactly as large as
  // the slider.
  Rect(*fill).sizeDelta = {0, 0};
  Rect(*fill).SetAnchoredPosition({0, 0});
  auto* component = slider->AddComponent<engine::Slider>();
  component->fillRect = &Rect(*fill);
  component->value = 1;
  return component;
}

}  // namespace game
