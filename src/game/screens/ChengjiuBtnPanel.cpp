/*
 * Fills the task rows on opening and pays a row when its button is pressed. Progress, status and
 * the claim itself come from TaskModel working on the save record, so this screen keeps no task
 * state. Open numbers the rows by position while Claim reads the number from the row's name, so
 * the two orders must agree.
 */
#include "game/screens/ChengjiuBtnPanel.hpp"

#include <string>
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/content/SpriteName.hpp"
#include "game/core/GameConstants.hpp"
#include "game/core/MainController.hpp"
#include "game/core/TaskModel.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

engine::Text* ChildText(engine::GameObject& row, int child) {
  // A row with too few children gives null, which UpdateRow takes as nothing to write.
  if (row.transform().childCount() <= child) return nullptr;
  return row.transform().GetChild(child)->gameObject().GetComponent<engine::Text>();
}

}  // namespace

void ChengjiuBtnPanel::Init() {
  for (engine::Transform* child : contents->transform().children()) {
    engine::GameObject* row = &child->gameObject();
    if (auto* button = row->GetComponent<engine::Button>())
      button->onClick.AddListener([this, row] { Claim(*row); });
  }
}

void ChengjiuBtnPanel::Open() {
  dialog.Hide();
  int k = 0;
  for (engine::Transform* child : contents->transform().children()) UpdateRow(child->gameObject(), TaskRow{k++});
}

void ChengjiuBtnPanel::UpdateRow(engine::GameObject& row, TaskRow k) {
  const MainData& d = Record();
  if (engine::Text* text = ChildText(row, 0)) text->text = TaskModel::RowText(d, k);
  if (engine::Text* status = ChildText(row, 2)) status->text = std::string(TaskModel::StatusText(TaskModel::GetStatus(d, k)));
}

void ChengjiuBtnPanel::Claim(engine::GameObject& row) {
  std::string_view name = row.name;
  // A row whose name lacks the "Item" prefix or a readable number after it is ignored; "Item7"
  // claims task row 7.
  if (!name.starts_with("Item")) return;
  std::optional<int> number = SpriteName::Number(name.substr(4));
  if (!number) return;
  const TaskRow k{*number};  // row "Item<k>" shows task row k
  if (!TaskModel::Claim(Record(), k)) {
    UpdateRow(row, k);  // the label may be older than the counters
    return;
  }
  TipMessage::Show(std::string(GameConstants::getSuccess));
  UpdateRow(row, k);
  // The hub handed over at opening comes first, then the controller's; with neither, the claim
  // stands and just the refresh is skipped.
  MainPanel* hub = data_ ? data_->mainPanel.get() : nullptr;
  if (!hub) hub = Controller().mainPanel.get();
  if (hub) hub->UpdateUIData();
}

}  // namespace game
