/*
 * Lists the saved handbook levels in pages and describes one selected row. Init works out the page
 * size and wires the buttons, Open fills in the rows, and ShowPage shows one page and selects its
 * first row. A row's kind is the number in its object name, which indexes both tjLevel and
 * tjNumber in the record.
 */
#include "game/screens/TujianPanel.hpp"

#include <algorithm>
#include <array>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/content/SpriteName.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/ui/GameRecord.hpp"
#include "game/ui/RepeatPage.hpp"

namespace game {

namespace {

// The saved value of kind k, or nothing when the save holds no such place.
std::optional<int> At(const std::vector<int32_t>& values, int k) {
  if (k < 0 || k >= static_cast<int>(values.size())) return std::nullopt;
  return values[k];
}

}  // namespace

std::string TujianPanel::AttributeText(int k) {
  static constexpr std::array<const char*, 5> kAttributes = {"攻击", "防御", "生命", "悟性", "抗性"};
  // The second modulo keeps negative numbers in range: 7 gives 2, "生命", and -1 gives 4, "抗性".
  return kAttributes[((k % 5) + 5) % 5];
}

// Level 3 needs 900 kills; level 0 would give 0, so the floor makes it 1.
int64_t TujianPanel::KillTarget(int64_t level) { return std::max<int64_t>(1, level * level * 100); }

void TujianPanel::Init() {
  // Stepping past either end is harmless, because ShowPage clamps the page.
  PrevBtn->onClick.AddListener([this] { ShowPage(page_ - 1); });
  NextBtn->onClick.AddListener([this] { ShowPage(page_ + 1); });
  const auto& rows = Contents->transform().children();
  // Without a repeat in the layout all rows form one page. The floor of 1 matters because Pages
  // and ShowPage divide by this value.
  rowsPerPage_ = std::max(1, RepeatPage::OfLayout(kName, "Contents").value_or(static_cast<int>(rows.size())));
  for (engine::Transform* row : rows)
    if (auto* button = row->gameObject().GetComponent<engine::Button>())
      button->onClick.AddListener([this, row] { SelectRow(row->gameObject()); });
}

void TujianPanel::Open() {
  MainPanel* hub = Controller().mainPanel.get();
  for (engine::Transform* row : Contents->transform().children()) {
    std::optional<int> k = SpriteName::Number(row->gameObject().name);
    std::optional<int> level = k ? At(Record().tjLevel, *k) : std::nullopt;
    // Rows without a number, a saved level or both children keep what the layout gave them.
    if (!level || row->childCount() < 2) continue;
    if (auto* label = row->GetChild(1)->gameObject().GetComponent<engine::Text>()) label->text = std::to_string(*level);
    auto* image = row->GetChild(0)->gameObject().GetComponent<engine::Image>();
    // Child 0 is the picture and child 1 the level label; only kinds at level 0 get the hub's
    // material.
    if (*level == 0 && image && hub) hub->AddUIMaterial(image);
  }
  ShowPage(0);
}

void TujianPanel::SelectRow(engine::GameObject& row) {
  Click->SetActive(true);
  // A single marker serves all rows: it moves under the selected one, and its position and scale
  // are then reset to sit squarely on it.
  Click->transform().SetParent(&row.transform(), false);
  Click->transform().localPosition = {0, 0, 0};
  Click->transform().localScale = {1, 1, 1};
  std::optional<int> k = SpriteName::Number(row.name);
  std::optional<int> level = k ? At(Record().tjLevel, *k) : std::nullopt;
  std::optional<int> kills = k ? At(Record().tjNumber, *k) : std::nullopt;
  // Clears both texts, so a row without saved values does not keep the previous row's description.
  if (!level || !kills) {
    AddText->text = "";
    MessageText_->text = "";
    return;
  }
  const std::string l = std::to_string(*level);
  AddText->text = "图鉴" + l + "级:" + AttributeText(*k) + "+" + l;
  MessageText_->text = "击败怪物数量升级" + std::to_string(*kills) + "/" + std::to_string(KillTarget(*level));
}

int TujianPanel::Pages() const {
  const int rows = static_cast<int>(Contents->transform().childCount());
  // Rounds up: 23 rows at 10 a page give 32 / 10 = 3 pages. An empty grid still counts as one,
  // which keeps the clamp in ShowPage valid.
  return std::max(1, (rows + rowsPerPage_ - 1) / rowsPerPage_);
}

void TujianPanel::ShowPage(int page) {
  page_ = std::clamp(page, 0, Pages() - 1);
  int i = 0;
  // With 10 rows a page, row 12 falls on page 1, the second one.
  for (engine::Transform* row : Contents->transform().children()) row->gameObject().SetActive(i++ / rowsPerPage_ == page_);
  PageText->text = std::to_string(page_ + 1) + "/" + std::to_string(Pages());
  // The marker and the texts go to the page's first kind, so they never describe a hidden row.
  const int first = page_ * rowsPerPage_;
  // Fails only for an empty grid, where there is no row to select.
  if (first < Contents->transform().childCount())
    SelectRow(Contents->transform().GetChild(first)->gameObject());
}

}  // namespace game
