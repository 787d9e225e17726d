/*
 * Sells one unit of the shop item named in the panel data. BuyEnter checks the stock and then
 * splits by item number: the lower items go to BuyWithCurrency, which charges, applies the effect,
 * lowers the stock and refreshes the hub and the list. The others go to AdRewards, directly or by
 * way of a rewarded video. The screen borrows its icon from the shop list, so that list must be
 * registered with the controller for an icon to appear.
 */
#include "game/screens/ShopMessage.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameConstants.hpp"
#include "game/core/MainController.hpp"
#include "game/core/TaskModel.hpp"
#include "game/core/SafeMath.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/ui/ShopList.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/services/AdRewards.hpp"
#include "game/services/AdSDKManager.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

// Currency items above this one, 14..17, are bought without a success message.
constexpr int kLastToastItem = 13;

// An index outside the list is ignored, so a record with a shorter list is left as it is. A
// negative amount lowers the entry.
void Increment(std::vector<int32_t>& values, int i, int amount = 1) {
  if (i >= 0 && i < static_cast<int>(values.size())) values[i] = SatAdd(values[i], amount);
}

// Recomputes, redraws and saves the hub, then the shop list's stock labels.
void RefreshAfterPurchase() {
  if (MainPanel* hub = Controller().mainPanel.get()) hub->UpdateUIData();
  if (ShopList* list = Controller().shopPanel.get()) list->UpdateUI();
}

void ApplyEquipment(int count) {
  for (int k = 0; k < count; ++k) Controller().GetRandomWuqi("", 0, false);
}

}  // namespace

ShopMessage::Price ShopMessage::PriceOf(int n) {
  static constexpr Price kPrices[kFirstAdItem] = {
      {Currency::Gem, 5},      {Currency::Coin, 10000}, {Currency::Coin, 10000}, {Currency::Coin, 30000},
      {Currency::Coin, 100000}, {Currency::Coin, 50000}, {Currency::Gem, 20},     {Currency::Gem, 50},
      {Currency::Gem, 60},     {Currency::Gem, 60},     {Currency::Gem, 60},     {Currency::Gem, 60},
      {Currency::Gem, 60},     {Currency::Gem, 60},     {Currency::Gem, 100},    {Currency::Gem, 100},
      {Currency::Gem, 100},    {Currency::Gem, 100}};
  // A number outside the table gets the default price, Currency::Ad with amount 0.
  return n >= 0 && n < kFirstAdItem ? kPrices[n] : Price{};
}

void ShopMessage::ApplyEffect(int n) {
  MainController& c = Controller();
  MainData& d = Record();
  // Items 8..13 raise hs[0..5] and items 14..17 raise fb[0..3]; fb[4] belongs to item 4 below.
  if (n >= 8 && n <= 13) return Increment(d.hs, n - 8);
  if (n >= 14 && n <= 17) return Increment(d.fb, n - 14);
  switch (n) {
    case 0: d.coin = SatAdd(d.coin, 10000); break;
    case 1:
      for (int k = 0; k < 3; ++k) c.GetRandomYaoshui(-1);
      break;
    case 2: d.gem = SatAdd(d.gem, 10); break;
    case 3: c.RandomSkillBooks(1); break;
    case 4: Increment(d.fb, 4); break;
    // Grows with the hero: at level 25 it gives 40 * 25 = 1000. The int64_t factor makes the
    // product 64-bit.
    case 5: d.exp = SatAdd(d.exp, int64_t{40} * d.level); break;
    case 6: ApplyEquipment(2); break;
    case 7: ApplyEquipment(3); break;
    default: break;
  }
}

void ShopMessage::Init() {
  ShopEnterBtn->onClick.AddListener([this] {
    // The screen closes after a refused purchase as well, so BuyEnter reports its result through
    // tips.
    BuyEnter();
    CloseSelf();
  });
}

void ShopMessage::Open() {
  UpdateUI();
}

// Without panel data the screen stands for item 0.
int ShopMessage::item() const { return data_ ? data_->SNumber : 0; }

void ShopMessage::UpdateUI() {
  int n = item();
  const auto& stock = Record().shop;
  std::string left = n >= 0 && n < static_cast<int>(stock.size()) ? std::to_string(stock[n]) : "0";
  auto text = [n](const auto& table) {
    // A table too short for the item yields an empty text instead of a read past its end.
    return n >= 0 && n < static_cast<int>(table.size()) ? std::string(table[n]) : std::string();
  };
  SName->text = "[ " + text(GameConstants::shopNames) + "*" + left + " ]";
  SMessage1->text = text(GameConstants::shopMessages1);
  SMessage2->text = text(GameConstants::shopMessages2);
  ShowIcon(n);
}

// The item's art is the one its shop cell shows.
void ShopMessage::ShowIcon(int n) {
  const engine::Image* cellIcon = nullptr;
  // Cells are named by item number, so item 4 looks for "4/Icon". With no list, cell or image the
  // icon is hidden.
  if (ShopList* list = Controller().shopPanel.get(); list && list->content)
    if (engine::Transform* icon = list->content->transform().Find(std::to_string(n) + "/Icon"))
      cellIcon = icon->gameObject().GetComponent<engine::Image>();
  SIcon->gameObject().SetActive(cellIcon != nullptr);
  if (cellIcon) SIcon->sprite = cellIcon->sprite;
}

void ShopMessage::BuyEnter() {
  int n = item();
  const auto& stock = Record().shop;
  if (n < 0 || n >= static_cast<int>(stock.size()) || stock[n] < 1) {
    TipMessage::Show("商品不足");
    return;
  }
  // The stock list may be longer than the range on sale; such an item is logged and nothing is
  // charged.
  if (n > kLastItem) {
    engine::Log::Info("shop item {} is not for sale", n);
    return;
  }
  if (n < kFirstAdItem) return BuyWithCurrency(n);
  // Both ways use the same request for the item: the video is loaded with it, while the
  // entitlement grants it at once.
  if (!Record().adFree) {
    if (AdSDKManager::Instance) AdSDKManager::Instance->LoadRewardAd(ShopRequest(n));
    return;
  }
  AdRewards::Grant(ShopRequest(n));
  TipMessage::Show("免广告");
}

void ShopMessage::BuyWithCurrency(int n) {
  MainController& c = Controller();
  MainData& d = Record();
  Price price = PriceOf(n);
  bool gem = price.currency == Currency::Gem;
  // Exactly the price is enough here. The test precedes the task counts and the charge, so a
  // refusal changes nothing.
  if ((gem ? d.gem : d.coin) < price.amount) {
    TipMessage::Show(gem ? "钻石不足" : "金币不足");
    return;
  }
  d.AddTask(TaskRow::DailyShopPurchases, 1);
  d.AddTask(TaskRow::SideShopPurchases, 1);
  if (gem) c.UseGem(price.amount);
  else c.UseCoin(price.amount);
  ApplyEffect(n);
  Increment(d.shop, n, -1);
  // Must follow the stock change, or the list's label would still show the old count.
  RefreshAfterPurchase();
  // These two items add equipment, so the hub's bag list is redrawn and its equipment marker lit.
  if (n == 6 || n == 7) {
    if (MainPanel* hub = c.mainPanel.get()) {
      hub->RedrawBagList();
      hub->ZhuangbeiBtnNofify->SetActive(true);
    }
  }
  if (n <= kLastToastItem) TipMessage::Show("购买成功");
}

}  // namespace game
