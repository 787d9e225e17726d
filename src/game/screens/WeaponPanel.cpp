/*
 * Lets the player mark one of four weapons and, on confirming, puts the new item in the bag.
 * Choose only moves the mark and remembers the kind; Confirm builds the item, redraws the hub's
 * bag, shows the guide and closes the screen.
 */
#include "game/screens/WeaponPanel.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/io/Clock.hpp"
#include "engine/ui/Button.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

constexpr int kStarterStar = 3;
constexpr int kStarterStat = 15;
constexpr int kStatSlots[] = {0, 1, 4, 6};  // attack speed, attack, insight, resistance

}  // namespace

ZhuangbeiData WeaponPanel::MakeStarterWeapon(int kind, int level) {
  ZhuangbeiData item;
  item.name = "Good_" + std::to_string(kind) + "_1";
  item.level = level;
  item.star = kStarterStar;
  item.type = kind;
  // No set: the item screen treats types of 0 and below as having none, and reads the need text
  // below as no requirement.
  item.tzType = -1;
  item.need = "无";
  for (int slot : kStatSlots) item.shuxing[slot] = kStarterStat;
  // Other code finds items by id, so time and an eight-digit random number keep ids apart; kind 2
  // ends in "23".
  item.id = std::to_string(MainController::GetTimeStamp(engine::Clock::UtcNow())) +
            std::to_string(engine::Random::Range(10'000'000, 99'999'999)) + std::to_string(kind) +
            std::to_string(kStarterStar);
  return item;
}

void WeaponPanel::Init() {
  kind_ = 1;
  ZEnterBtn->onClick.AddListener([this] { Confirm(); });
  int kind = 1;
  for (engine::Button* button : {D1, D2, D3, D4}) {
    // The kind is captured by value, since the counter moves on after each button.
    button->onClick.AddListener([this, button, kind] { Choose(button, kind); });
    ++kind;
  }
}

void WeaponPanel::Choose(engine::Button* button, int kind) {
  Check->transform().SetParent(&button->transform(), true);
  Check->transform().localPosition = {0, 0, 0};
  kind_ = kind;
}

void WeaponPanel::Confirm() {
  MainController& controller = Controller();
  MainData& record = *controller.mainData;
  record.guideType = 1;
  // The item must be in the record before the hub redraws its bag list.
  record.zhuangbeiList.push_back(MakeStarterWeapon(kind_, record.level));
  MainPanel* hub = controller.mainPanel.get();
  if (hub) hub->RedrawBagList();
  MainPanel* opener = data()->mainPanel.get();
  if (hub && opener && opener->zbPoint) hub->ShowGuideImage(opener->zbPoint->transform().position(), "装备", 2);
  if (opener) opener->GameLevelAdd(0, 0);
  CloseSelf();
}

}  // namespace game
