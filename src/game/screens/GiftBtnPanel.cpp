#include "game/screens/GiftBtnPanel.hpp"

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/core/GameConstants.hpp"
#include "game/core/MainController.hpp"
#include "game/core/SafeMath.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

bool GiftBtnPanel::Claimable(const MainData& d, int day) { return d.newGift == day && d.newGift_Check == day; }

void GiftBtnPanel::Init() {
  for (int k = 0; k < kDays; ++k) D[k]->onClick.AddListener([this, k] { ClickDay(k + 1); });
}

void GiftBtnPanel::Open() {
  const int next = Record().newGift_Check;
  for (int k = 0; k < kDays; ++k) Check[k]->SetActive(k + 1 < next);
}

void GiftBtnPanel::ClickDay(int day) {
  MainData& d = Record();
  if (!Claimable(d, day)) {
    TipMessage::Show(d.newGift < day ? "明日再来" : "已领取");
    return;
  }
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
  static const std::vector<const char*> kEquipment[kDays] = {
      {"Good_3_7"}, {"Good_10_2"}, {}, {"Good_7_4"}, {}, {}, {"Good_9_7", "Good_8_8", "Good_7_6"}};
  for (const char* key : kEquipment[day - 1]) c.GetRandomWuqi(key, 0, false);
  if (day == 3) c.RandomSkillBooks(5);
  if (day == 5)
    for (int k = 0; k < 5; ++k) c.GetRandomYaoshui(-1);
  if (day == 6) {
    d.gem = SatAdd(d.gem, 500);
    if (hub) hub->UpdateUIData();
  }
  if (!kEquipment[day - 1].empty() && hub) {
    hub->RedrawBagList();
    hub->ZhuangbeiBtnNofify->SetActive(true);
  }
}

}  // namespace game
