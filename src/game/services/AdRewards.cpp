/*
 * Turns an ad request type into a change of the save record. Grant first asks IsDue, then sends
 * the type one of three ways: time gift options to TimeBtnPanel, the types in kRows to their own
 * function, and the shop's items to GrantShopItem. Name follows the same three ways, so a new type
 * needs its place in both. Most payouts end in a refresh through the hub panel, which is skipped
 * while no hub exists.
 */
#include "game/services/AdRewards.hpp"

#include "game/core/GameConstants.hpp"
#include "game/core/MainController.hpp"
#include "game/core/SafeMath.hpp"
#include "game/core/TaskModel.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/ui/GameRecord.hpp"
#include "game/ui/ShopList.hpp"
#include "game/screens/TimeBtnPanel.hpp"
#include "game/screens/ZhufuBtnPanel.hpp"

namespace game {

namespace {

// The cap is compared before the gain is added, so a value of exactly 9,999,999,999 still gains
// and ends at 10,019,999,999.
constexpr int64_t kBeastHpCap = 9'999'999'999;
constexpr int64_t kBeastHpGain = 20'000'000;

MainPanel* Hub() { return Controller().mainPanel.get(); }

// save: recompute, redraw and save through the hub.
void Save() {
  if (MainPanel* hub = Hub()) hub->UpdateUIData();
}

// full: save, then the shop list redraws its stock.
void SaveAndRedrawShop() {
  Save();
  if (ShopList* shop = Controller().shopPanel.get()) shop->UpdateUI();
}

// Five of the nine shop items count as purchases. The daily-task reset, realm cooldowns, speed-up
// and beast items do not.
void CountShopPurchase(MainData& d) {
  d.AddTask(TaskRow::DailyShopPurchases, 1);
  d.AddTask(TaskRow::SideShopPurchases, 1);
}

// An item number outside the record's stock list is ignored, so a short list is never written past
// its end.
void TakeStock(MainData& d, int item) {
  if (item >= 0 && static_cast<size_t>(item) < d.shop.size()) d.shop[item] = SatAdd(d.shop[item], -1);
}

template <class T>
void ZeroFirst(std::vector<T>& values, size_t count) {
  for (size_t i = 0; i < count && i < values.size(); ++i) values[i] = 0;
}

// Positive numbers go down: FloorsDown passes 15 and FloorsUp passes -15.
void MoveFloors(int number) {
  if (MainPanel* hub = Hub()) hub->GameLevelAdd(number, 0);
}

// Grant has already ruled out the other types, so only 18 to 26 get here and the default case
// means ShopBeastHp.
void GrantShopItem(MainData& d, AdRequest item) {
  switch (item) {
    case AdRequest::ShopGems:
      CountShopPurchase(d);
      d.gem = SatAdd(d.gem, 300);
      break;
    case AdRequest::ShopWheel:
      CountShopPurchase(d);
      d.prize = 0;
      break;
    case AdRequest::ShopDailyTasks: TaskModel::ResetDaily(d); break;
    case AdRequest::ShopNewbieGift:
      CountShopPurchase(d);
      d.newGift = 1;
      d.newGift_Check = 1;
      break;
    case AdRequest::ShopRestock:
      CountShopPurchase(d);
      d.shop = AdRewards::ShopRefreshStock();
      break;
    case AdRequest::ShopVipExp:
      CountShopPurchase(d);
      d.vipExp = SatAdd(d.vipExp, 35);
      break;
    case AdRequest::ShopRealmCooldowns: ZeroFirst(d.mjTime, 4); break;
    case AdRequest::ShopSpeedUp: d.addSpeedTime += 5000; break;
    default:
      for (size_t i = 0; i < 4 && i < d.yishouHp.size(); ++i)
        if (d.yishouHp[i] <= kBeastHpCap) d.yishouHp[i] += kBeastHpGain;
      break;
  }
  // The restock's own table leaves that item none.
  if (item != AdRequest::ShopRestock) TakeStock(d, ShopItemOf(item));
  SaveAndRedrawShop();
}

// A row of the reward table besides the time gift's and the shop's, which pay and name their
// rewards from their own tables: the reward's name on the stand-in video and what it pays, with
// its refresh.
struct Row {
  AdRequest type;
  const char* name;
  void (*pay)(MainData&);
};

// These functions are reached only through Grant, after IsDue has confirmed that a record exists.
const Row kRows[] = {
    {AdRequest::FloorsDown, "下潜15层", [](MainData&) { MoveFloors(15); }},
    {AdRequest::FloorsUp, "上升15层", [](MainData&) { MoveFloors(-15); }},
    {AdRequest::AttributeReset, "重置属性点",
     [](MainData& d) {
       AdRewards::ResetShuxing(d);
       Save();
     }},
    {AdRequest::DoubleOffline, "双倍离线收益",
     [](MainData&) {
       if (MainPanel* hub = Hub()) hub->GetOffLine(2);
     }},
    {AdRequest::Blessing, "祝福+3",
     [](MainData&) {
       ZhufuBtnPanel::AddRandomPoints(3);
       Save();
     }},
};

const Row* RowOf(AdRequest type) {
  for (const Row& row : kRows)
    if (row.type == type) return &row;
  return nullptr;
}

}  // namespace

bool AdRewards::HasRow(AdRequest type) { return IsTimeGift(type) || RowOf(type) || IsShopItem(type); }

bool AdRewards::IsDue(AdRequest type) {
  // HasRecord has to pass before the next line reads Record().
  if (!HasRow(type) || !HasRecord()) return false;
  return !IsTimeGift(type) || Record().showTimeBtn;
}

bool AdRewards::Grant(AdRequest type) {
  if (!IsDue(type)) return false;
  if (IsTimeGift(type)) TimeBtnPanel::PayOption(TimeGiftOption(type));
  else if (const Row* row = RowOf(type)) row->pay(Record());
  else GrantShopItem(Record(), type);
  return true;
}

std::string AdRewards::Name(AdRequest type) {
  if (IsTimeGift(type)) return TimeBtnPanel::OptionOf(TimeGiftOption(type)).name;
  if (const Row* row = RowOf(type)) return row->name;
  // The item number indexes shopNames directly, so that table has to reach item 26.
  if (IsShopItem(type)) return std::string(GameConstants::shopNames[ShopItemOf(type)]);
  return "奖励";
}

// At level 10 this gives 10 x 5 + 20 = 70 points. It does not save; the AttributeReset row calls
// Save afterwards.
void AdRewards::ResetShuxing(MainData& d) {
  d.shuxing = SatAdd(SatMul(d.level, 5), 20);
  d.ll = d.tz = d.mj = d.zh = 0;
}

// Each resize fills only the new places: items 0 to 7 are listed, 8 to 18 get 2, 19 to 21 get 1,
// item 22 (the restock itself) gets 0, and the rest up to kShopLength get 1.
std::vector<int32_t> AdRewards::ShopRefreshStock() {
  std::vector<int32_t> stock = {10, 10, 10, 10, 5, 5, 3, 3};
  stock.resize(19, 2);
  stock.resize(22, 1);
  stock.push_back(0);
  stock.resize(MainData::kShopLength, 1);
  return stock;
}

}  // namespace game
