#include "game/screens/YaoshuiMessage.hpp"

#include <algorithm>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameConstants.hpp"
#include "game/core/MainController.hpp"
#include "game/core/TaskModel.hpp"
#include "game/ui/JinengUsePanel.hpp"
#include "game/ui/JinengUsePanelIcon.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

// A kind both count and timer arrays hold; other numbers are never drunk.
bool IsKind(int n) {
  const MainData& d = Record();
  return n >= 0 && n < ysBtn::kPotionKinds && n < static_cast<int>(d.ys.size()) &&
         n < static_cast<int>(d.ysTime.size());
}

}  // namespace

std::shared_ptr<YaoshuiMessageData> YaoshuiMessageData::For(int n) {
  auto data = std::make_shared<YaoshuiMessageData>();
  data->n = n;
  // A number without texts is still stored, and the name and message keep their defaults.
  if (n >= 0 && n < static_cast<int>(GameConstants::yaoshuiMessages.size())) {
    data->name = GameConstants::yaoshuiNames[n];
    data->message = GameConstants::yaoshuiMessages[n];
  }
  return data;
}

void YaoshuiMessage::Init() {
  ZButton_YES->onClick.AddListener([this] { Drink(); });
}

void YaoshuiMessage::Open() {
  const int n = data_->n;
  const int count = IsKind(n) ? Record().ys[n] : 0;
  ZText_Name->text = "[ " + data_->name + "*" + std::to_string(count) + " ]";
  Text_Entry1->text = data_->message;
  ZIcon->sprite = "Good_101_" + std::to_string(n + 1);
}

// A timed drink is saved at once, and with its cost: the count is lowered before the save, so a
// quit right after cannot keep both the time and the potion.
void YaoshuiMessage::Drink() {
  const int n = data_->n;
  MainData& d = Record();
  if (!IsKind(n) || d.ys[n] <= 0) {
    TipMessage::Show("药水数量不足");
    return;
  }
  const bool instant = Controller().UseYaoshui(n);
  if (!instant && !StartTimed(n)) {
    TipMessage::Show("4种药水使用中 无法再使用其它类型");
    return;
  }
  d.ys[n] -= 1;
  d.AddTask(TaskRow::DailyPotions, 1);
  d.AddTask(TaskRow::SidePotions, 1);
  MainPanel* hub = Controller().mainPanel.get();
  if (hub && !instant) hub->UpdateUIData();
  if (hub) hub->UpdateYaoshuiPanelUI();
  TipMessage::Show("已使用");
  CloseSelf();
}

bool YaoshuiMessage::StartTimed(int n) {
  MainData& d = Record();
  const auto running = std::count_if(d.ysTime.begin(), d.ysTime.end(), [](float t) { return t > 0; });
  if (running >= kTimedKindsAtOnce && d.ysTime[n] <= 0) return false;
  MainPanel* hub = Controller().mainPanel.get();
  auto* strip = hub && hub->jinengUsePanel ? hub->jinengUsePanel->GetComponent<JinengUsePanel>() : nullptr;
  if (ysBtn* icon = strip ? strip->EffectIcon(n) : nullptr) {
    icon->CDBegin(kPotionSeconds, n);
    icon->gameObject().SetActive(true);
  }
  // The time is the potion's even when the strip has no icon for it, so a drink is never lost.
  d.ysTime[n] += kPotionSeconds;
  return true;
}

}  // namespace game
