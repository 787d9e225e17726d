// The shop screen of one item: its name with today's stock, what it gives and what it costs, and
// a buy button for one unit. Items 0..17 cost coins or diamonds; items 18..26 cost a rewarded video,
// or nothing with the no-ads entitlement.
#pragma once
#include <memory>

#include "engine/ui/PanelData.hpp"
#include "game/ui/DialogScreen.hpp"

namespace engine {
class Image;
}

namespace game {

class ShopMessageData : public engine::PanelData {
 public:
  int SNumber = 0;  // the shop item
};

class ShopMessage : public DialogScreen<ShopMessage, ShopMessageData> {
 public:
  static constexpr const char* kName = "ShopMessage";
  static constexpr int kFirstAdItem = 18;
  static constexpr int kLastItem = 26;

  enum class Currency { Coin, Gem, Ad };
  struct Price {
    Currency currency = Currency::Ad;
    int amount = 0;
  };
  // The price of items 0..17; the ad items are paid by a video (AdRewards grants them).
  static Price PriceOf(int n);
  // What coin or diamond item n gives, without its price, stock or refresh.
  static void ApplyEffect(int n);

  engine::Text* SName = nullptr;
  engine::Text* SMessage1 = nullptr;
  engine::Text* SMessage2 = nullptr;
  engine::Text* Number = nullptr;
  engine::Image* SIcon = nullptr;
  engine::Button* ShopEnterBtn = nullptr;
  engine::Button* ShopCloseBtn = nullptr;
  engine::Button* ShopClosePanel = nullptr;

  void BindControls(engine::LayoutBinder& binder) override;

  void UpdateUI();
  void BuyEnter();

 private:
  void Init() override;
  void Open() override;
  int item() const;
  void BuyWithCurrency(int n);
  void ShowIcon(int n);
};

}  // namespace game
