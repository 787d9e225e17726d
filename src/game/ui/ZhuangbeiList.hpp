// The bag list on the equipment page: one pooled entry per bag item, in bag order, in a grid
// that pages by whole pages (only the page shown is drawn and clickable).
#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "game/core/ZhuangbeiData.hpp"

namespace game {

class ZhuangbeiList : public engine::Component {
 public:
  static constexpr int kColumns = 6;
  // Ten pages of 30 hold the whole bag (it takes items while it holds 280 or fewer).
  static constexpr int kRowsPerPage = 5;
  static constexpr float kPageHeight = 612;  // how far one page moves the list
  static constexpr float kCellWidth = 145;
  static constexpr float kCellHeight = kPageHeight / kRowsPerPage;

  engine::GameObject* content = nullptr;  // child "contents": the entries
  engine::GameObject* click = nullptr;    // child "click": the selection highlight

  void OnEnable() override;
  // Redraws every entry from the bag; works while the page is hidden as well.
  void UpdateUI();
  // Draws and lets clicks reach only the entries of the page the list has been moved to.
  void ApplyPageWindow();
  // Puts the highlight on an entry.
  void Select(engine::GameObject& entry);

  // The bag item with that id, or null (an empty id names no item).
  static ZhuangbeiData* FindItem(const std::string& id);
  // Whether the id is worn in one of the six slots (an empty id never is).
  static bool IsWorn(const std::string& id);

 private:
  void Bind();
  void PlaceEntry(engine::GameObject& entry, int index);

  bool bound_ = false;
};

}  // namespace game
