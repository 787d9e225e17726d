/*
 * Shows the current tower floor and starts a timed climb. A positive motaTimeDiff in the save
 * record means a climb is running, and Open picks the countdown or the start button by it. Begin
 * writes that field, so reopening the panel finds the climb again.
 */
#include "game/screens/MoTaPanel.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

// Float to int, truncated toward zero and held inside the int range.
int64_t TruncateToInt(float value) {
  constexpr float kMax = 2147483520.f;  // the largest float below 2^31
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  if (value >= kMax) return std::numeric_limits<int32_t>::max();
  if (value <= -kMax) return std::numeric_limits<int32_t>::min();
  return static_cast<int64_t>(value);
}

}  // namespace

int64_t MoTaPanel::ClimbFactor(int32_t floor, int32_t power) {
  if (power == 0) return 0;
  // Whole-number division: floor 35 with power 3000 gives 7000 / 3000 = 2.
  return TruncateToInt(static_cast<float>(floor) * 200.f) / power;
}

void MoTaPanel::Init() {
  ZButton_YES->onClick.AddListener([this] { Begin(); });
}

void MoTaPanel::Open() {
  Dialog->SetActive(false);
  const MainData& d = Record();
  // Held in 64 bits so that the products below do not overflow. Floor 10 recommends power 3500 and
  // announces 100 coins.
  const int64_t floor = d.motaLevel;
  PName->text = "魔塔" + std::to_string(floor) + "层";
  MessageText->text = "推荐:\n<color=#F8B268>战力到达" + std::to_string(floor * 350) +
                      "</color>\n奖励:\n<color=#F8B268>金币+" + std::to_string(floor * 10) + " 钻石+10</color>\n怪物:";
  if (d.motaTimeDiff > 0) {
    ShowClimbing(d.motaTimeDiff);
  } else {
    TimeText->text =
        "预计耗时:" + std::to_string(ShownMinutes(static_cast<float>(ClimbSeconds(d.motaLevel, d.power)))) + "分钟";
    ZButton_YES->interactable = true;
    UpText->text = "开始";
  }
  ShowPortraits(d.motaLevel);
}

void MoTaPanel::ShowClimbing(float secondsLeft) {
  TimeText->text = "爬塔倒计时:" + std::to_string(ShownMinutes(secondsLeft)) + "分钟";
  ZButton_YES->interactable = false;
  UpText->text = "爬塔中";
}

void MoTaPanel::ShowPortraits(int32_t floor) {
  // Runs from 1 to kPortraitCycle for floors from 0 up, so child 0 stays hidden; showing three
  // portraits on every floor takes kPortraitCycle + 3 children.
  const int first = floor % kPortraitCycle + 1;
  engine::Transform& list = Contents->transform();
  for (int k = 0; k < list.childCount(); ++k) list.GetChild(k)->gameObject().SetActive(k >= first && k < first + 3);
}

// The climb runs from the save record; the next refresh saves it.
void MoTaPanel::Begin() {
  // The button's state is the guard: ShowClimbing turns it off, so a running climb cannot be
  // restarted.
  if (!ZButton_YES->interactable) return;
  MainData& d = Record();
  const float seconds = static_cast<float>(ClimbSeconds(d.motaLevel, d.power));
  d.motaTimeDiff = seconds;
  d.motaBegin = true;
  ShowClimbing(seconds);
  TipMessage::Show("开始爬塔");
  CloseSelf();
}

}  // namespace game
