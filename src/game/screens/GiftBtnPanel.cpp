/*
 * Runs the gift from two counters in the save record, newGift and newGift_Check, and one table,
 * kGiftDays, used for both drawing and paying. Init draws the rows and attaches the presses; Open
 * sets the check marks afresh from the record. ClickDay tests the day, moves newGift_Check on and
 * hands over to PayDay. Days count from 1, while the table and the control arrays count from 0.
 */
#include "game/screens/GiftBtnPanel.hpp"

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/core/GameConstants.hpp"
#include "game/core/MainController.hpp"
#include "game/core/SafeMath.hpp"
#include "game/screens/RewardCell.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

// What a gift day pays: its equipment, or talent scrolls, random potions or diamonds.
struct GiftDay {
  std::vector<const char*> equipment;
  int scrolls = 0, potions = 0, gems = 0;
};

// After the equipment list the numbers are scrolls, potions and diamonds, in field order: {{}, 0,
// 5} is five potions and {{}, 0, 0, 500} is 500 diamonds.
const std::array<GiftDay, GiftBtnPanel::kDays> kGiftDays = {{{{"Good_3_7"}},
                                                             {{"Good_10_2"}},
                                                             {{}, 5},
                                                             {{"Good_7_4"}},
                                                             {{}, 0, 5},
                                                             {{}, 0, 0, 500},
                                                             {{"Good_9_7", "Good_8_8", "Good_7_6"}}}};

// Draws a day's rewards into its row: reward j into "Slot<j>/Icon" and "Name<j>".
void DrawDay(engine::GameObject& row, const GiftDay& day) {
  auto draw = [&row](int j, const std::string& icon, const std::string& label) {
    RewardCell::Draw(row, "Slot" + std::to_string(j) + "/Icon", "Name" + std::to_string(j), icon, label);
  };
  // Slots count from 1, so the last day's three pieces go into Slot1 to Slot3.
  for (size_t j = 0; j < day.equipment.size(); ++j)
    draw(static_cast<int>(j) + 1, day.equipment[j], RewardCell::EquipmentName(day.equipment[j]));
  // These three kinds share slot 1, which works because no day in the table mixes kinds; a mixed
  // day would draw one reward over another.
  if (day.scrolls) draw(1, "Good_100_3", "天赋残卷x" + std::to_string(day.scrolls));
  if (day.potions) draw(1, "Good_101_5", "随机药水x" + std::to_string(day.potions));
  if (day.gems) draw(1, "Good_100_2", "钻石x" + std::to_string(day.gems));
}

}  // namespace

// newGift_Check is the next day to claim. With both counters at 3, day 3 is open; claiming it
// moves newGift_Check to 4 and closes it again.
bool GiftBtnPanel::Claimable(const MainData& d, int day) { return d.newGift == day && d.newGift_Check == day; }

void GiftBtnPanel::Init() {
  for (int k = 0; k < kDays; ++k) {
    DrawDay(D[k]->gameObject(), kGiftDays[k]);
    D[k]->onClick.AddListener([this, k] { ClickDay(k + 1); });
  }
}

void GiftBtnPanel::Open() {
  const int next = Record().newGift_Check;
  // With newGift_Check at 3, the marks of days 1 and 2 are shown.
  for (int k = 0; k < kDays; ++k) Check[k]->SetActive(k + 1 < next);
}

void GiftBtnPanel::ClickDay(int day) {
  MainData& d = Record();
  if (!Claimable(d, day)) {
    TipMessage::Show(d.newGift < day ? "明日再来" : "已领取");
    return;
  }
  // Moved on before the reward is paid, so another press on this day fails Claimable.
  d.newGift_Check = day + 1;
  Check[day - 1]->SetActive(true);
  TipMessage::Show(std::string(GameConstants::getSuccess));
  PayDay(day);
}

// Only the diamond day refreshes and saves at once; the others wait for the next refresh.
void GiftBtnPanel::PayDay(int day) {
  MainController& c = Controller();
  MainData& d = *c.mainData;
  MainPanel* hub = data()->mainPanel.get();
  // There is no range check here: day must be 1 to 7, as the listeners set up in Init pass it.
  const GiftDay& gift = kGiftDays[day - 1];
  for (const char* key : gift.equipment) c.GetRandomWuqi(key, 0, false);
  if (gift.scrolls) c.RandomSkillBooks(gift.scrolls);
  // One call for each potion, so five potions are five separate draws.
  for (int k = 0; k < gift.potions; ++k) c.GetRandomYaoshui(-1);
  if (gift.gems) {
    d.gem = SatAdd(d.gem, gift.gems);
    if (hub) hub->UpdateUIData();
  }
  // Without a hub the equipment is still paid above; only the bag redraw and the notice mark are
  // skipped.
  if (!gift.equipment.empty() && hub) {
    hub->RedrawBagList();
    hub->ZhuangbeiBtnNofify->SetActive(true);
  }
}

}  // namespace game
