/*
 * Drives one effect icon through a countdown. CDBegin starts or lengthens it, Update takes each
 * frame's time off both the mask and the ysTime entry in the main record, and EndCountdown clears
 * the state and hides the icon. Effects 25 to 28 do not count down here: TapText reads the
 * speed-up time from the record and the negative time from the controller.
 */
#include "game/screens/JinengUsePanelIcon.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/GameConstants.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/MainPanel.hpp"
#include "game/screens/TipMessage.hpp"

namespace game {

namespace {

bool IsStanding(int number) { return number >= ysBtn::kSpeedUp && number <= ysBtn::kNegative; }

// The cast drops the fraction, so 59.8 reads as 59.
std::string Seconds(float seconds) { return std::to_string(static_cast<int64_t>(seconds)) + "秒"; }

}  // namespace

void ysBtn::Awake() {
  cdBtn = gameObject().GetComponent<engine::Button>();
  if (cdBtn) cdBtn->onClick.AddListener([this] { TipMessage::Show(TapText()); });
}

void ysBtn::CDBegin(float time, int number) {
  // Tests the stored number, not the argument, so the first call still falls through and sets the
  // icon up.
  if (IsStanding(ys_number)) {
    if (cdImage) cdImage->gameObject().SetActive(false);
    return;
  }
  if (number < 0 || number >= static_cast<int>(GameConstants::yaoshuiNames.size())) return;
  ys_number = number;
  name = std::string(GameConstants::yaoshuiNames[number]);
  if (yscd == 0) {
    yscd = time;
    cdTime = 1;
  } else {
    // A 30 second potion taken during a 60 second countdown makes the total 90; the elapsed cdTime
    // is kept.
    yscd += time;
  }
  if (!cdImage)
    if (engine::Transform* mask = transform().Find("cdImage")) cdImage = mask->gameObject().GetComponent<engine::Image>();
  if (!cdImage) return;
  cdImage->gameObject().SetActive(true);
  cdImage->fillAmount = 1 / yscd;
  cdUpdate = true;
}

void ysBtn::Update() {
  if (IsStanding(ys_number) || !MainController::Instance) return;
  MainData& record = *MainController::Instance->mainData;
  if (ys_number < 0 || ys_number >= static_cast<int>(record.ysTime.size())) return;
  if (!cdUpdate || !cdImage || cdImage->fillAmount <= 0) {
    EndCountdown();
    return;
  }
  float dt = engine::Time::deltaTime;
  cdTime += dt;
  // With yscd 40 and cdTime 10 the fill is 0.75.
  cdImage->fillAmount = 1 - cdTime / yscd;
  float& left = record.ysTime[ys_number];
  left -= dt;
  if (left < 0) {
    left = 0;
    if (MainPanel* hub = MainController::Instance->mainPanel.get()) hub->UpdateUIData();
  }
}

void ysBtn::EndCountdown() {
  MainController::Instance->mainData->ysTime[ys_number] = 0;
  cdUpdate = false;
  yscd = 0;
  gameObject().SetActive(false);
}

std::string ysBtn::TapText() const {
  const MainController* c = MainController::Instance;
  switch (ys_number) {
    case kSpeedUp: return name + (c ? Seconds(c->mainData->addSpeedTime) : "");
    case kAdFree:
    case kResonance: return name;
    case kNegative: return name + (c ? Seconds(c->buffTime) : "");
    default: return name + "剩余时间" + Seconds(yscd - cdTime);
  }
}

}  // namespace game
