/*
 * Runs a countdown and reports its outcome through the callbacks in the panel data. Open resets
 * the state, Update counts down and swaps the skip button for the close button, and either button
 * reports before closing.
 */
#include "game/screens/AdVideoPanel.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace game {

void AdVideoPanel::Init() {
  SkipBtn->onClick.AddListener([this] { End(data_->onSkipped); });
  CloseBtn->onClick.AddListener([this] { End(data_->onClosed); });
}

void AdVideoPanel::Open() {
  RewardText->text = "观看视频获得: " + data_->rewardName;
  remaining_ = kVideoSeconds;
  watched_ = false;
  SkipBtn->gameObject().SetActive(true);
  CloseBtn->gameObject().SetActive(false);
  ShowCountdown();
}

void AdVideoPanel::Update() {
  // Once watched_ is set, later frames stop here, so onWatched fires once per opening.
  if (watched_ || !data_) return;
  remaining_ -= engine::Time::unscaledDeltaTime;
  if (remaining_ > 0) {
    ShowCountdown();
    return;
  }
  watched_ = true;
  CountdownText->text = "观看完成";
  SkipBtn->gameObject().SetActive(false);
  CloseBtn->gameObject().SetActive(true);
  if (data_->onWatched) data_->onWatched();
}

void AdVideoPanel::ShowCountdown() {
  // Rounding up shows 4.2 seconds as 5, and the text never reaches 0 while time remains.
  CountdownText->text = std::to_string(static_cast<int>(std::ceil(remaining_))) + "秒";
}

void AdVideoPanel::End(const std::function<void()>& report) {
  if (report) report();
  CloseSelf();
}

}  // namespace game
