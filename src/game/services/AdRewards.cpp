#include "game/services/AdRewards.hpp"

#include <array>
#include <string_view>

#include "game/core/GameConstants.hpp"
#include "game/core/MainController.hpp"
#include "game/core/SafeMath.hpp"
#include "game/core/TaskModel.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/ui/ShopList.hpp"
#include "game/screens/ZhufuBtnPanel.hpp"

namespace game {

namespace {

constexpr int64_t kBeastHpCap = 9'999'999'999;
constexpr int64_t kBeastHpGain = 20'000'000;

MainData& Record() { return *MainController::Instance->mainData; }

MainPanel* Hub() { return MainController::Instance->mainPanel.get(); }

// save: recompute, redraw and save through the hub.
void Save() {
  if (MainPanel* hub = Hub()) hub->UpdateUIData();
}

// full: save, then the shop list redraws its stock.
void SaveAndRedrawShop() {
  Save();
  if (ShopList* shop = MainController::Instance->shopPanel.get()) shop->UpdateUI();
}

void CountShopPurchase(MainData& d) {
  d.AddTask(TaskRow::DailyShopPurchases, 1);
  d.AddTask(TaskRow::SideShopPurchases, 1);
}

void TakeStock(MainData& d, int item) {
  if (item >= 0 && static_cast<size_t>(item) < d.shop.size()) d.shop[item] = SatAdd(d.shop[item], -1);
}

template <class T>
void ZeroFirst(std::vector<T>& values, size_t count) {
  for (size_t i = 0; i < count && i < values.size(); ++i) values[i] = 0;
}

void MoveFloors(int number) {
  if (MainPanel* hub = Hub()) hub->GameLevelAdd(number, 0);
}

void GrantTimeGift(MainData& d, AdRequest type) {
  MainController& c = *MainController::Instance;
  d.showTimeBtn = false;
  switch (type) {
    case AdRequest::TimeGiftWeapon:
      c.GetRandomWuqi("", 6, true);
      if (MainPanel* hub = Hub()) hub->RedrawBagList();
      return;
    case AdRequest::TimeGiftScrolls: c.RandomSkillBooks(12); break;
    case AdRequest::TimeGiftGems: d.gem = SatAdd(d.gem, 150); break;
    default: d.coin = SatAdd(d.coin, 100000); break;
  }
  Save();
}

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

}  // namespace

bool AdRewards::HasRow(AdRequest type) {
  return (type >= AdRequest::TimeGiftWeapon && type <= AdRequest::Blessing) || IsShopItem(type);
}

bool AdRewards::IsDue(AdRequest type) {
  if (!HasRow(type) || !MainController::Instance || !MainController::Instance->mainData) return false;
  return !IsTimeGift(type) || Record().showTimeBtn;
}

bool AdRewards::Grant(AdRequest type) {
  if (!IsDue(type)) return false;
  MainData& d = Record();
  switch (type) {
    case AdRequest::FloorsDown: MoveFloors(15); break;
    case AdRequest::FloorsUp: MoveFloors(-15); break;
    case AdRequest::AttributeReset:
      ResetShuxing(d);
      Save();
      break;
    case AdRequest::DoubleOffline:
      if (MainPanel* hub = Hub()) hub->GetOffLine(2);
      break;
    case AdRequest::Blessing:
      ZhufuBtnPanel::AddRandomPoints(3);
      Save();
      break;
    default:
      if (IsTimeGift(type)) GrantTimeGift(d, type);
      else GrantShopItem(d, type);
      break;
  }
  return true;
}

std::string AdRewards::Name(AdRequest type) {
  static constexpr std::array<std::string_view, 10> kNames = {
      "奖励", "6星武器", "天赋卷轴x12", "钻石x150", "金币x100000", "下潜15层", "上升15层", "重置属性点",
      "双倍离线收益", "祝福+3"};
  if (HasRow(type) && !IsShopItem(type)) return std::string(kNames[AdNumber(type)]);
  if (IsShopItem(type)) return std::string(GameConstants::shopNames[ShopItemOf(type)]);
  return std::string(kNames[0]);
}

void AdRewards::ResetShuxing(MainData& d) {
  d.shuxing = SatAdd(SatMul(d.level, 5), 20);
  d.ll = d.tz = d.mj = d.zh = 0;
}

std::vector<int32_t> AdRewards::ShopRefreshStock() {
  std::vector<int32_t> stock = {10, 10, 10, 10, 5, 5, 3, 3};
  stock.resize(19, 2);
  stock.resize(22, 1);
  stock.push_back(0);
  stock.resize(MainData::kShopLength, 1);
  return stock;
}

}  // namespace game
