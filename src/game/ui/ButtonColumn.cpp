/*
 * Records where the buttons stand at construction and later deals those places out again, first to
 * last, to the active buttons.
 */
#include "game/ui/ButtonColumn.hpp"

#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"

namespace game {

namespace {

engine::RectTransform& RectOf(engine::Button* button) {
  return static_cast<engine::RectTransform&>(button->transform());
}

}  // namespace

ButtonColumn::ButtonColumn(std::vector<engine::Button*> buttons) : buttons_(std::move(buttons)) {
  for (engine::Button* button : buttons_) rows_.push_back(RectOf(button).anchoredPosition());
}

void ButtonColumn::CloseUp() {
  // With the second of three buttons hidden, the third moves to rows_[1]; hidden buttons keep
  // their position.
  size_t row = 0;
  for (engine::Button* button : buttons_)
    if (button->gameObject().activeSelf()) RectOf(button).SetAnchoredPosition(rows_[row++]);
}

}  // namespace game
