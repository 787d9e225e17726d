// The ad request types: which reward a watched video pays. The numbers are the ad service's own
// (its pending type and its log line carry them); 10 to 17 and any number not named here pay
// nothing, so AdRequest holds any int.
#pragma once

namespace game {

enum class AdRequest : int {
  // The time gift's four options, in the order the screen lists them.
  TimeGiftWeapon = 1,
  TimeGiftScrolls = 2,
  TimeGiftGems = 3,
  TimeGiftCoins = 4,
  // The floor-info dialog's two videos.
  FloorsDown = 5,
  FloorsUp = 6,
  AttributeReset = 7,
  DoubleOffline = 8,
  Blessing = 9,
  // The shop's ad items: the type is the shop item's number.
  ShopGems = 18,
  ShopWheel = 19,
  ShopDailyTasks = 20,
  ShopNewbieGift = 21,
  ShopRestock = 22,
  ShopVipExp = 23,
  ShopRealmCooldowns = 24,
  ShopSpeedUp = 25,
  ShopBeastHp = 26,
};

constexpr int AdNumber(AdRequest type) { return static_cast<int>(type); }
// Time gift option 1..4 asks for the request of the same number.
constexpr AdRequest TimeGiftRequest(int option) { return AdRequest{option}; }
constexpr int TimeGiftOption(AdRequest type) { return static_cast<int>(type); }
constexpr bool IsTimeGift(AdRequest type) { return type >= AdRequest::TimeGiftWeapon && type <= AdRequest::TimeGiftCoins; }
// The shop's ad item n asks for request n.
constexpr AdRequest ShopRequest(int item) { return AdRequest{item}; }
constexpr bool IsShopItem(AdRequest type) { return type >= AdRequest::ShopGems && type <= AdRequest::ShopBeastHp; }
constexpr int ShopItemOf(AdRequest type) { return AdNumber(type); }

}  // namespace game
