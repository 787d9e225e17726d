/*
 * Redraws the bag as a grid of pooled entries and draws only one page of it. UpdateUI gives each
 * item an entry, whose sibling index is its place in the bag; PlaceEntry turns that index into a
 * position and ApplyPageWindow into a row. After the list has been moved, ApplyPageWindow must run
 * again to match.
 */
#include "game/ui/ZhuangbeiList.hpp"

#include <cmath>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/core/MainController.hpp"
#include "game/ui/ZhuangbeiListEntry.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

engine::GameObject* Child(engine::Transform& parent, std::string_view path) {
  engine::Transform* t = parent.Find(path);
  return t ? &t->gameObject() : nullptr;
}

}  // namespace

// The pointer leads into the record's own list, so writes through it change the bag. Look the item
// up again by id rather than keep the pointer across changes to the bag.
ZhuangbeiData* ZhuangbeiList::FindItem(const std::string& id) {
  if (id.empty() || !HasController()) return nullptr;
  for (ZhuangbeiData& item : Record().zhuangbeiList)
    if (item.id == id) return &item;
  return nullptr;
}

bool ZhuangbeiList::IsWorn(const std::string& id) {
  if (id.empty() || !HasController()) return false;
  for (const std::string& worn : Record().zhuangbeiAdd)
    if (worn == id) return true;
  return false;
}

void ZhuangbeiList::Bind() {
  if (bound_ || transform().childCount() == 0) return;
  engine::Transform& list = *transform().GetChild(0);
  content = Child(list, "contents");
  click = Child(list, "click");
  // Stays false until "contents" is found, so a later call tries again.
  bound_ = content != nullptr;
}

void ZhuangbeiList::OnEnable() {
  Bind();
  if (click) click->SetActive(false);
  UpdateUI();
}

void ZhuangbeiList::UpdateUI() {
  Bind();
  if (!content || !ObjectPool::Instance || !HasController()) return;
  engine::Transform& list = content->transform();
  // Entries that no item takes below stay hidden.
  for (engine::Transform* child : list.children()) child->gameObject().SetActive(false);
  ObjectPool& pool = *ObjectPool::Instance;
  const auto& bag = Record().zhuangbeiList;
  for (int i = 0; i < static_cast<int>(bag.size()); ++i) {
    const ZhuangbeiData& item = bag[i];
    engine::GameObject* entry = pool.GetObject("UI" + item.name, pool.pools, true);
    entry->transform().SetParent(&list, false);
    entry->transform().localScale = {1, 1, 1};
    ZB* zb = entry->GetComponent<ZB>();
    // The id goes in before SetActive, because a new entry's OnEnable looks its item up by it.
    if (zb) zb->zb_id = item.id;
    entry->SetActive(true);
    entry->transform().SetSiblingIndex(i);
    PlaceEntry(*entry, i);
    if (entry->transform().childCount() > 1)
      entry->transform().GetChild(1)->gameObject().SetActive(IsWorn(item.id));
    // An entry that was set up earlier does not refresh its label on enable, so it is done here.
    if (zb) zb->UpdateLabel();
  }
  ApplyPageWindow();
}

void ZhuangbeiList::PlaceEntry(engine::GameObject& entry, int index) {
  auto* rect = dynamic_cast<engine::RectTransform*>(&entry.transform());
  if (!rect) return;
  rect->SetAnchors({0, 1}, {0, 1});
  // Anchored at the top left, with y going down as negative. Index 7 is column 1, row 1: x = 145 *
  // 1.5 = 217.5, y = -122.4 * 1.5 = -183.6.
  rect->SetAnchoredPosition({kCellWidth * (index % kColumns + 0.5f), -kCellHeight * (index / kColumns + 0.5f)});
}

void ZhuangbeiList::ApplyPageWindow() {
  if (!content || transform().childCount() == 0) return;
  auto* list = dynamic_cast<engine::RectTransform*>(transform().GetChild(0));
  float shift = list ? list->anchoredPosition().y : 0;
  // Rounds the shift to a whole page. At 0, 610 / 612 rounds to 1, giving row 0; at 612, 1222 /
  // 612 rounds to 2, giving row 5. The next page takes over from a shift of 308.
  int firstRow = static_cast<int>(std::lround((shift + kPageHeight - 2) / kPageHeight) - 1) * kRowsPerPage;
  for (engine::Transform* child : content->transform().children()) {
    int row = child->GetSiblingIndex() / kColumns;
    bool shown = row >= firstRow && row < firstRow + kRowsPerPage;
    for (engine::Graphic* g : child->gameObject().GetComponentsInChildren<engine::Graphic>(true)) g->SetEnabled(shown);
  }
}

void ZhuangbeiList::Select(engine::GameObject& entry) {
  if (!click) return;
  click->SetActive(true);
  // The highlight becomes a child of the entry, so it moves and hides with it.
  click->transform().SetParent(&entry.transform(), false);
  click->transform().localPosition = {0, 0, 0};
  // The highlight may come from an entry of another page, drawn off with that entry.
  ApplyPageWindow();
}

}  // namespace game
