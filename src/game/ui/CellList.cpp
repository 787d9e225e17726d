/*
 * Finds two children by name, then hooks the cells' buttons so that a press moves one shared
 * highlight onto the cell before the caller's handler runs. BindOnce comes first, and its true
 * result marks the time to call WireCells, as a repeat would add second listeners.
 */
#include "game/ui/CellList.hpp"

#include "engine/ui/Button.hpp"

namespace game {

bool CellList::BindOnce() {
  if (bound_) return false;
  // Set before the lookups: a missing child is not searched for again and its pointer stays null.
  bound_ = true;
  engine::Transform* list = transform().Find("contents");
  engine::Transform* highlight = transform().Find("click");
  content = list ? &list->gameObject() : nullptr;
  click = highlight ? &highlight->gameObject() : nullptr;
  return true;
}

void CellList::WireCells(const std::function<void(engine::GameObject& cell)>& onClick) {
  if (!content) return;
  for (engine::Transform* cell : content->transform().children())
    if (auto* button = cell->gameObject().GetComponent<engine::Button>())
      button->onClick.AddListener([this, cell, onClick] {
        Highlight(cell->gameObject());
        onClick(cell->gameObject());
      });
}

void CellList::Highlight(engine::GameObject& cell) {
  if (!click) return;
  click->SetActive(true);
  click->transform().SetParent(&cell.transform(), false);
  click->transform().localPosition = {0, 0, 0};
}

void CellList::HideHighlight() {
  if (click) click->SetActive(false);
}

}  // namespace game
