// The local ad network's placeholder video: a dark card over everything with the reward's name and
// a 5 s countdown; SkipBtn ends it early, CloseBtn appears once it has been watched.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Panel.hpp"
#include "engine/ui/PanelData.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class AdVideoPanelData : public engine::PanelData {
 public:
  std::string rewardName;
  std::function<void()> onWatched;  // the countdown ran out
  std::function<void()> onSkipped;  // SkipBtn, before the end
  std::function<void()> onClosed;   // CloseBtn, after the end
};

class AdVideoPanel : public engine::Panel {
 public:
  static constexpr const char* kName = "AdVideoPanel";
  static constexpr float kVideoSeconds = 5;

  engine::Text* RewardText = nullptr;
  engine::Text* CountdownText = nullptr;
  engine::Button* SkipBtn = nullptr;
  engine::Button* CloseBtn = nullptr;

  void BindControls(engine::LayoutBinder& binder) override;
  void OnInit(std::shared_ptr<engine::PanelData> data) override;
  void OnOpen(std::shared_ptr<engine::PanelData> data) override;
  void OnClear() override;
  // The countdown runs on the frames' real seconds: a video plays at its own pace whatever the game speed.
  void Update() override;

 private:
  void ShowCountdown();
  void End(const std::function<void()>& report);

  std::shared_ptr<AdVideoPanelData> data_;
  float remaining_ = kVideoSeconds;
  bool watched_ = false;
};

}  // namespace game
