/*
 * Draws the calendar once in Init and handles presses in ClickDay, with kRewards as the schedule
 * behind both drawing and paying. A cell gets its day from its name, but its claimed mark is first
 * set from its position, so names and order must match. A claim moves daily_Check forward, shows
 * the mark and then pays through PayDay; the hub, if there is one, is refreshed last.
 */
#include "game/screens/DailyBtnPanel.hpp"

#include <charconv>
#include <optional>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/GameConstants.hpp"
#include "game/core/MainController.hpp"
#include "game/core/SafeMath.hpp"
#include "game/screens/RewardCell.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

struct DayReward {
  enum Kind { Coin, Gem, Equipment, Potion, Scrolls } kind;
  // For a potion this is an index into ys and yaoshuiNames, not a count: one potion of that kind
  // is paid. Equipment leaves it at 0 and uses key.
  int amount;               // coins, diamonds, scrolls, or the potion kind
  const char* key = "";     // the equipment item
};

// Days 1 to 28; later days pay nothing.
constexpr DayReward kRewards[] = {
    {DayReward::Coin, 20000},          {DayReward::Gem, 20},
    {DayReward::Equipment, 0, "Good_4_12"}, {DayReward::Equipment, 0, "Good_5_14"},
    {DayReward::Equipment, 0, "Good_7_2"},  {DayReward::Potion, 22},
    {DayReward::Scrolls, 5},           {DayReward::Coin, 20000},
    {DayReward::Gem, 40},              {DayReward::Equipment, 0, "Good_1_6"},
    {DayReward::Equipment, 0, "Good_10_2"}, {DayReward::Equipment, 0, "Good_9_7"},
    {DayReward::Potion, 23},           {DayReward::Scrolls, 10},
    {DayReward::Coin, 20000},          {DayReward::Gem, 60},
    {DayReward::Equipment, 0, "Good_2_8"},  {DayReward::Equipment, 0, "Good_6_3"},
    {DayReward::Gem, 99},              {DayReward::Potion, 24},
    {DayReward::Scrolls, 15},          {DayReward::Coin, 50000},
    {DayReward::Gem, 60},              {DayReward::Equipment, 0, "Good_4_5"},
    {DayReward::Equipment, 0, "Good_5_8"},  {DayReward::Equipment, 0, "Good_10_4"},
    {DayReward::Potion, 24},           {DayReward::Scrolls, 15},
};

// How a day's cell shows its reward: the icon and the line under it.
struct DayLook {
  std::string icon, label;
};

DayLook LookOf(const DayReward& r) {
  switch (r.kind) {
    case DayReward::Coin:
      return {"Good_100_1", std::to_string(r.amount)};
    case DayReward::Gem:
      return {"Good_100_2", std::to_string(r.amount)};
    case DayReward::Equipment:
      return {r.key, RewardCell::EquipmentName(r.key)};
    case DayReward::Potion:
      // Icon numbers run one above the potion index, so potion 22 takes icon "Good_101_23" but
      // name entry 22.
      return {"Good_101_" + std::to_string(r.amount + 1), std::string(GameConstants::yaoshuiNames.at(r.amount))};
    case DayReward::Scrolls:
      return {"Good_100_3", "残卷x" + std::to_string(r.amount)};
  }
  // Reached only if kind holds a value outside the enumerators; icon and label are then empty.
  return {};
}

// Draws the cell of a day the schedule pays; scroll days get the rare frame. Later days keep the
// layout's sign-in look.
void DrawDay(engine::GameObject& cell, const DayReward& r) {
  DayLook look = LookOf(r);
  RewardCell::Draw(cell, "Icon", "Amount", look.icon, look.label);
  if (auto* frame = cell.GetComponent<engine::Image>(); frame && r.kind == DayReward::Scrolls) frame->sprite = "ui/slot_q4";
}

std::optional<int> DayOf(const std::string& name) {
  int day = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), day);
  // The whole name must be a number: "7" gives 7, while "7a" and an empty name give nothing. A
  // negative number still parses, so callers check the range before indexing the schedule.
  if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return day;
}

engine::GameObject* MarkOf(engine::GameObject& cell) {
  engine::Transform& t = cell.transform();
  // A cell with three children or fewer has no mark, and callers must handle the null.
  return t.childCount() > DailyBtnPanel::kMarkChild ? &t.GetChild(DailyBtnPanel::kMarkChild)->gameObject() : nullptr;
}

}  // namespace

// Both counters must stand one below the day. With daily and daily_Check at 4, day 5 can be
// claimed; the claim sets daily_Check to 5, and day 6 stays shut until daily reads 5 too.
bool DailyBtnPanel::Claimable(const MainData& d, int day) { return day == d.daily + 1 && day == d.daily_Check + 1; }

bool DailyBtnPanel::PayDay(int day) {
  // Days 29 to 31 stop here and pay nothing, though ClickDay still records them as signed in. The
  // check also guards the index below.
  if (day < 1 || day > static_cast<int>(std::size(kRewards))) return false;
  MainController& c = Controller();
  MainData& d = *c.mainData;
  const DayReward& r = kRewards[day - 1];
  switch (r.kind) {
    case DayReward::Coin:
      d.coin = SatAdd(d.coin, r.amount);
      break;
    case DayReward::Gem:
      d.gem = SatAdd(d.gem, r.amount);
      break;
    case DayReward::Equipment:
      c.GetRandomWuqi(r.key, 0, false);
      break;
    case DayReward::Potion:
      // A potion kind past the end of ys is skipped rather than written out of bounds.
      if (static_cast<size_t>(r.amount) < d.ys.size()) d.ys[r.amount] = SatAdd(d.ys[r.amount], 1);
      break;
    case DayReward::Scrolls:
      c.RandomSkillBooks(r.amount);
      break;
  }
  // Tells the caller that the bag list needs redrawing.
  return r.kind == DayReward::Equipment;
}

void DailyBtnPanel::Init() {
  const int claimed = Record().daily_Check;
  engine::Transform& cells = Contents->transform();
  for (int i = 0; i < cells.childCount(); ++i) {
    engine::GameObject& cell = cells.GetChild(i)->gameObject();
    if (std::optional<int> day = DayOf(cell.name); day && *day >= 1 && *day <= static_cast<int>(std::size(kRewards)))
      DrawDay(cell, kRewards[*day - 1]);
    // Goes by position: with three days claimed, children 0 to 2 are marked.
    if (engine::GameObject* mark = MarkOf(cell)) mark->SetActive(i < claimed);
    if (auto* button = cell.GetComponent<engine::Button>())
      button->onClick.AddListener([this, &cell] { ClickDay(cell); });
  }
}

void DailyBtnPanel::ClickDay(engine::GameObject& cell) {
  engine::Log::Info("{}", cell.name);
  engine::GameObject* mark = MarkOf(cell);
  // A marked cell answers at once, without a hub refresh. A cell that has no mark goes on to
  // Claimable, which refuses a claimed day as well.
  if (mark && mark->activeSelf()) {
    TipMessage::Show("已领取");
    return;
  }
  MainData& d = Record();
  MainPanel* hub = data()->mainPanel.get();
  std::optional<int> day = DayOf(cell.name);
  if (day && Claimable(d, *day)) {
    // Recorded before paying, so the same day no longer passes Claimable.
    d.daily_Check = *day;
    if (mark) mark->SetActive(true);
    TipMessage::Show("签到成功");
    // PayDay must stay on the left of the &&, or the reward would go unpaid when there is no hub.
    if (PayDay(*day) && hub) {
      hub->RedrawBagList();
      hub->ZhuangbeiBtnNofify->SetActive(true);
    }
  } else {
    TipMessage::Show("明日再来");
  }
  // Runs after a refused day too, not just after a claim.
  if (hub) hub->UpdateUIData();
}

}  // namespace game
