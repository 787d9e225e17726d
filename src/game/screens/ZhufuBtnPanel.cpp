/*
 * Sells and grants blessing points, which live in the game record, not in the panel. A gain pays
 * first, then adds points to a random place, and then redraws the text and the hub. The level and
 * both prices are derived from the sum of the points, so the redraw has to follow the gain.
 */
#include "game/screens/ZhufuBtnPanel.hpp"

#include <array>
#include <numeric>
#include <string>

#include "engine/core/Random.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/MainController.hpp"
#include "game/core/SafeMath.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/services/AdSDKManager.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

// A place the record does not hold yet reads as 0, so the message can still list all the places.
int Point(int place) {
  const auto& z = Record().zhufu;
  return place < static_cast<int>(z.size()) ? z[place] : 0;
}

void Refresh() {
  if (MainPanel* hub = Controller().mainPanel.get()) hub->UpdateUIData();
}

}  // namespace

// Summed in 64 bits, since eight large int32 values could overflow 32. With 47 points, 47 / 10 + 1
// gives level 5, so a point costs 2500 coins or 15 diamonds.
int64_t ZhufuBtnPanel::Level() {
  const auto& z = Record().zhufu;
  return std::accumulate(z.begin(), z.end(), int64_t{0}) / 10 + 1;
}

void ZhufuBtnPanel::AddRandomPoints(int points) {
  auto& z = Record().zhufu;
  const int place = engine::Random::Range(0, kPlaces);
  if (place < static_cast<int>(z.size())) z[place] = SatAdd(z[place], points);
}

void ZhufuBtnPanel::Init() {
  D1->onClick.AddListener([this] { AdGain(); });
  D2->onClick.AddListener([this] { CoinGain(); });
  D3->onClick.AddListener([this] { GemGain(); });
}

void ZhufuBtnPanel::Open() {
  UpdateMessage();
}

void ZhufuBtnPanel::UpdateMessage() {
  const int64_t level = Level();
  // The record keeps a 32-bit copy of the level, while the text and prices use the full value.
  Record().zhufuLevel = ToInt32Saturated(level);
  NameLevel->text = "祝福Lv" + std::to_string(level);
  D2Text->text = std::to_string(CoinPrice(level));
  D3Text->text = std::to_string(GemPrice(level));
  static constexpr std::array<const char*, kPlaces> kWords = {"力量+", " 体质+", "\n敏捷+", " 智慧+",
                                                              "\n攻击+", " 防御+", "\n生命+", " 抗性+"};
  std::string lines;
  for (int k = 0; k < kPlaces; ++k) lines += kWords[k] + std::to_string(Point(k));
  Message->text = lines + "\n";
}

// Without adFree this requests the video and closes, adding no points itself. With adFree the 3
// points come at once.
void ZhufuBtnPanel::AdGain() {
  if (!Record().adFree) {
    if (AdSDKManager::Instance) AdSDKManager::Instance->LoadRewardAd(kAdRequest);
    CloseSelf();
    return;
  }
  AddRandomPoints(3);
  UpdateMessage();
  Refresh();
  TipMessage::Show("免广告");
}

void ZhufuBtnPanel::CoinGain() { PaidGain(Record().coin, CoinPrice(Level()), "金币不足"); }

void ZhufuBtnPanel::GemGain() { PaidGain(Record().gem, GemPrice(Level()), "钻石不足"); }

// currency refers to the field in the record, so the subtraction changes the saved balance
// directly. The price is no greater than the balance by then, so the result cannot go below zero.
void ZhufuBtnPanel::PaidGain(int32_t& currency, int64_t price, const char* refusal) {
  if (currency < price) {
    TipMessage::Show(refusal);
    return;
  }
  currency = static_cast<int32_t>(currency - price);
  AddRandomPoints(1);
  UpdateMessage();
  Refresh();
}

}  // namespace game
