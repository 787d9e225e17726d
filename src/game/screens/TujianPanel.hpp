// The monster handbook: one row per regular monster kind with its handbook level, grey until the
// kind is met, and for the selected kind its bonus and its kills towards the next level. It pages
// through the kinds a grid at a time and changes nothing in the save.
#pragma once
#include <memory>
#include <string>

#include "game/ui/DialogScreen.hpp"

namespace game {

class TujianPanel : public DialogScreen<TujianPanel> {
 public:
  static constexpr const char* kName = "TujianPanel";

  // The attribute a level of kind k adds to, by k mod 5.
  static std::string AttributeText(int k);
  // The kills at which a kind at level L goes up, as the monster counts them.
  static int64_t KillTarget(int64_t level);

  engine::Text* AddText = nullptr;
  engine::Text* MessageText_ = nullptr;
  engine::GameObject* Click = nullptr;
  engine::GameObject* Contents = nullptr;  // one row a kind, in pages; the layout shows the first
  engine::Text* PageText = nullptr;
  engine::Button* PrevBtn = nullptr;
  engine::Button* NextBtn = nullptr;
  engine::Button* ZCloseBtn = nullptr;
  engine::Button* ZClosePanel = nullptr;

  void BindControls(engine::LayoutBinder& binder) override;

  void SelectRow(engine::GameObject& row);
  void ShowPage(int page);
  int page() const { return page_; }
  // Rows a page shows: the page of the layout's repeat of the rows.
  int rowsPerPage() const { return rowsPerPage_; }

 private:
  void Init() override;
  void Open() override;
  int Pages() const;

  int page_ = 0;
  int rowsPerPage_ = 1;
};

}  // namespace game
