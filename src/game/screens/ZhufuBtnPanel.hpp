// The blessing screen: eight flat bonuses to the hero, each gain adding to one of them at random,
// 3 points for a watched video, 1 for coins or diamonds at prices that rise with the blessing level.
#pragma once
#include <cstdint>
#include <memory>

#include "game/services/AdRequest.hpp"
#include "game/ui/DialogScreen.hpp"

namespace game {

class ZhufuBtnPanel : public DialogScreen<ZhufuBtnPanel> {
 public:
  static constexpr const char* kName = "ZhufuBtnPanel";
  static constexpr int kPlaces = 8;
  static constexpr AdRequest kAdRequest = AdRequest::Blessing;

  // Blessing level B = all points / 10 + 1, and the prices of one point at B.
  static int64_t Level();
  static int64_t CoinPrice(int64_t level) { return 500 * level; }
  static int64_t GemPrice(int64_t level) { return 3 * level; }
  // Adds points to one place of 0 to 7, drawn at random.
  static void AddRandomPoints(int points);

  engine::Text* NameLevel = nullptr;
  engine::Text* D2Text = nullptr;
  engine::Text* D3Text = nullptr;
  engine::Text* Message = nullptr;
  engine::Button* D1 = nullptr;
  engine::Button* D2 = nullptr;
  engine::Button* D3 = nullptr;
  engine::Button* ZCloseBtn = nullptr;
  engine::Button* ZClosePanel = nullptr;

  void BindControls(engine::LayoutBinder& binder) override;

  void UpdateMessage();
  void AdGain();
  void CoinGain();
  void GemGain();

 private:
  void Init() override;
  void Open() override;
  // Takes price from the currency and adds one point, or shows the refusal.
  void PaidGain(int32_t& currency, int64_t price, const char* refusal);
};

}  // namespace game
