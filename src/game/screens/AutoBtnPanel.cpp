/*
 * Edits autoTimeOn in the save record and shows it beside the minutes left; both switches finish
 * with ShowName so the label follows the flag.
 */
#include "game/screens/AutoBtnPanel.hpp"

#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

constexpr int kMinimumSeconds = 60;

}  // namespace

void AutoBtnPanel::Init() {
  YesBtn->onClick.AddListener([this] { SwitchOn(); });
  NoBtn->onClick.AddListener([this] { SwitchOff(); });
  Invoke(kRelabelSeconds, [this] {
    if (Record().autoTimeOn) ShowTime();
  });
}

void AutoBtnPanel::Open() {
  ShowName();
  ShowTime();
}

void AutoBtnPanel::ShowName() { AutoName->text = Record().autoTimeOn ? "开启中" : "关闭中"; }

void AutoBtnPanel::ShowTime() { AutoTimeText->text = "剩余时间:" + std::to_string(Record().autoTime / 60) + "分钟"; }

void AutoBtnPanel::SwitchOn() {
  // A balance of 59 seconds is refused and leaves the flag as it was; 60 is enough, which the
  // label shows as one minute.
  if (Record().autoTime < kMinimumSeconds) {
    TipMessage::Show("时间不足 无法开启");
    return;
  }
  Record().autoTimeOn = true;
  ShowName();
}

void AutoBtnPanel::SwitchOff() {
  Record().autoTimeOn = false;
  ShowName();
}

}  // namespace game
