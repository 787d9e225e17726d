// The local ad network's placeholder video: a dark card over everything with the reward's name and
// a 5 s countdown; SkipBtn ends it early, CloseBtn appears once it has been watched.
#pragma once
#include <functional>
#include <string>

#include "engine/ui/PanelData.hpp"
#include "game/ui/DialogScreen.hpp"
#include "game/ui/OverlayLayers.hpp"

namespace game {

class AdVideoPanelData : public engine::PanelData {
 public:
  std::string rewardName;
  std::function<void()> onWatched;  // the countdown ran out
  std::function<void()> onSkipped;  // SkipBtn, before the end
  std::function<void()> onClosed;   // CloseBtn, after the end
};

class AdVideoPanel : public DialogScreen<AdVideoPanel, AdVideoPanelData> {
 public:
  static constexpr const char* kName = "AdVideoPanel";
  static constexpr float kVideoSeconds = 5;

  engine::Text* RewardText = nullptr;
  engine::Text* CountdownText = nullptr;
  engine::Button* SkipBtn = nullptr;
  engine::Button* CloseBtn = nullptr;

  void BindControls(engine::LayoutBinder& binder) override;
  // The countdown runs on the frames' real seconds: a video plays at its own pace whatever the game speed.
  void Update() override;
  int OverlayLayer() const override { return OverlayLayers::kVideo; }

 private:
  // It shows over everything as it is: no pop-in, and it stays out of the dialogs' record.
  void Present(const char*) override {}
  void Init() override;
  void Open() override;
  void ShowCountdown();
  void End(const std::function<void()>& report);

  float remaining_ = kVideoSeconds;
  bool watched_ = false;
};

}  // namespace game
