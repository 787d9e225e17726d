/*
 * Shows a single talent and changes it in the saved record, with SkillMessageData carrying the
 * talent's number and links to the hub's bar, list and cell. Open fills the texts, and the label
 * in UpText then doubles as state, since Upgrade goes on only while it reads "升级". Upgrade checks
 * the price and Charge pays it. PutOn and TakeOff edit Record().skillAdd, where an empty string is
 * a free place, then bring the bar button and list cell into line, refresh the hub and close the
 * screen.
 */
#include "game/screens/SkillMessage.hpp"

#include <algorithm>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/content/TalentArt.hpp"
#include "game/core/GameConstants.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/ui/SkillList.hpp"
#include "game/ui/SkillUseButton.hpp"
#include "game/ui/SkillUsePanel.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

// The table entry for talent n, or "" past the table's end.
template <size_t N>
std::string Entry(const std::array<std::string_view, N>& table, int n) {
  return n >= 0 && n < static_cast<int>(N) ? std::string(table[n]) : std::string();
}

void Refresh() {
  if (MainPanel* hub = Controller().mainPanel.get()) hub->UpdateUIData();
}

}  // namespace

// Without a hub the bar and list links stay empty; the methods that use them test for that, so the
// record can still be changed.
std::shared_ptr<SkillMessageData> SkillMessageData::For(int n, bool fromBar, engine::GameObject* cell) {
  auto data = std::make_shared<SkillMessageData>();
  if (MainPanel* hub = Controller().mainPanel.get()) {
    data->skillUsePanel = hub->skillUsePanel;
    if (hub->skillPanel) data->skillPanel = hub->skillPanel->GetComponent<SkillList>();
  }
  data->isNofify = fromBar;
  if (cell) data->SItem = cell;
  data->SNumber = n;
  data->SName = Entry(GameConstants::skillNames, n);
  return data;
}

void SkillMessage::Init() {
  // Nothing shows the question; should it be shown, its yes button upgrades with the same checks.
  dialog.Wire([this] { Upgrade(); });
  UpBtn->onClick.AddListener([this] { Upgrade(); });
  YesBtn->onClick.AddListener([this] { PutOn(); });
  NoBtn->onClick.AddListener([this] { TakeOff(); });
}

void SkillMessage::Open() {
  const int n = data_->SNumber;
  const int64_t level = Level();
  dialog.DialogText->text = "是否消耗以下资源升级?\n\n天赋残卷*" + std::to_string(BookCost(level)) + "\n金币*" +
                            std::to_string(CoinCost(level));
  SIcon->sprite = TalentArt::SpriteName(n);
  Redraw("*LV");
  // Talent 3 opens at hero level 6, so a hero of level 5 reads "冒险6级解锁" here.
  UpText->text = IsUnlocked(n, Record().level) ? "升级" : "冒险" + std::to_string(2 * n) + "级解锁";
  // These two tests come last because they override the lock text: level 40 reads "满级" and level 0
  // reads nothing. Either way the label is no longer "升级", which makes Upgrade return at once.
  if (level >= kMaxLevel) UpText->text = "满级";
  if (level <= 0) UpText->text = "";
  if (SkillList* list = data_->skillPanel.get()) list->UpdateUI();
}

int SkillMessage::Level() const {
  const auto& levels = Record().skill;
  // Before any data is set the number becomes -1, which fails the range test and gives level 0.
  const int n = data_ ? data_->SNumber : -1;
  return n >= 0 && n < static_cast<int>(levels.size()) ? levels[n] : 0;
}

void SkillMessage::Redraw(const std::string& levelMark) {
  const int n = data_->SNumber;
  const int64_t level = Level();
  SName->text = "[ " + data_->SName + levelMark + std::to_string(level) + " ]";
  // Scrolls owned over scrolls needed, then the coin price: at level 3 with 10 scrolls this reads
  // "10/6" and 21000.
  SUpText->text = std::to_string(Record().ss) + "/" + std::to_string(BookCost(level)) + "\n" +
                  std::to_string(CoinCost(level));
  std::string now = Entry(GameConstants::skillMessages1, n);
  std::string next = Entry(GameConstants::skillMessages2, n);
  // The percentage is the level itself, so level 3 shows 3% now and 4% for the next level. A
  // talent without a table text shows an empty line.
  SMessage1->text = now.empty() ? "" : now + std::to_string(level) + "%";
  SMessage2->text = next.empty() ? "" : "下一级:" + next + std::to_string(level + 1) + "%";
}

void SkillMessage::Upgrade() {
  // The lock and the level cap are enforced only through this label, so changing its wording in
  // Open means changing it here too.
  if (UpText->text != "升级") return;
  const int level = Level();
  MainData& d = Record();
  // Both prices are tested before anything is paid, so a shortage of coins does not cost scrolls.
  if (d.ss < BookCost(level)) {
    TipMessage::Show("天赋残卷不足");
    return;
  }
  if (d.coin < CoinCost(level)) {
    TipMessage::Show("金币不足");
    return;
  }
  Charge(level);
}

// Pays for level L, raises the talent by one and redraws; the screen stays open.
void SkillMessage::Charge(int level) {
  MainData& d = Record();
  const int n = data_->SNumber;
  // At level 0 both prices are 0, so without this test a talent not yet owned would rise for
  // nothing.
  if (level <= 0 || n < 0 || n >= static_cast<int>(d.skill.size())) return;
  const int books = static_cast<int>(BookCost(level));
  d.ss -= books;
  Controller().UseBook(books);
  Controller().UseCoin(static_cast<int>(CoinCost(level)));
  // The level rises only after both prices were worked out from the old one, and before Redraw,
  // which reads it back from the record.
  d.skill[n] += 1;
  Redraw("*Lv");
  Refresh();
  if (SkillList* list = data_->skillPanel.get()) list->UpdateUI();
  // Going from 39 to 40 replaces the label while the screen is still open, which stops the next
  // click in Upgrade.
  if (Level() >= kMaxLevel) UpText->text = "满级";
}

void SkillMessage::PutOn() {
  auto& places = Record().skillAdd;
  // Places hold talent numbers as decimal text, the same form as the names of the bar buttons.
  const std::string number = std::to_string(data_->SNumber);
  // One talent takes one place: a talent already on the bar is refused, from either opener.
  if (data_->isNofify || std::find(places.begin(), places.end(), number) != places.end()) {
    TipMessage::Show("已装配");
    return;
  }
  auto used = std::count_if(places.begin(), places.end(), [](const std::string& p) { return !p.empty(); });
  auto free = std::find(places.begin(), places.end(), std::string());
  // The count caps the bar at four even if the saved list is longer; the second test covers a list
  // with no empty entry, where there is nothing to write through.
  if (used >= kBarPlaces || free == places.end()) {
    TipMessage::Show("装配数量已满4个, 卸下其中1个天赋.");
    CloseSelf();
    return;
  }
  ShowBarButtons(true);
  *free = number;
  MarkListCell(true);
  Refresh();
  CloseSelf();
}

void SkillMessage::TakeOff() {
  if (!data_->isNofify) {
    TipMessage::Show("未装配");
    return;
  }
  ShowBarButtons(false);
  // Every place of the talent is freed: its one bar button is gone, so no place may stay taken.
  for (std::string& place : Record().skillAdd)
    if (place == std::to_string(data_->SNumber)) place.clear();
  MarkListCell(false);
  Refresh();
  CloseSelf();
}

// Finds the talent's button by its name and switches it on or off; without a bar or its panel it
// does nothing.
void SkillMessage::ShowBarButtons(bool shown) {
  engine::GameObject* bar = data_->skillUsePanel.get();
  auto* panel = bar ? bar->GetComponent<SkillUsePanel>() : nullptr;
  if (!panel) return;
  for (engine::GameObject* button : panel->contentItems) {
    if (button->name != std::to_string(data_->SNumber)) continue;
    button->SetActive(shown);
    if (auto* btn = button->GetComponent<skillBtn>(); btn && shown) btn->CDBegin(true);
  }
}

void SkillMessage::MarkListCell(bool shown) {
  engine::GameObject* cell = data_->SItem.get();
  // The mark is the cell's second child, hence the count test. With no cell in the data there is
  // nothing to mark.
  if (cell && cell->transform().childCount() > 1) cell->transform().GetChild(1)->gameObject().SetActive(shown);
}

}  // namespace game
