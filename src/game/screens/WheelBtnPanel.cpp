#include "game/screens/WheelBtnPanel.hpp"

#include <cmath>

#include "engine/audio/Audio.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/MainController.hpp"
#include "game/core/MainControllerRolls.hpp"
#include "game/core/SafeMath.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

constexpr float kSectorDegrees = 360.0f / WheelBtnPanel::kSectors;
constexpr const char* kSpinMusic = "resources://Music/yinxiao7";
constexpr const char* kEndMusic = "resources://Music/m3";

float Normalised(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  return a < 0 ? a + 360.0f : a;
}

}  // namespace

float WheelBtnPanel::StopAngle(int slot) {
  static constexpr float kAngles[kSlots] = {-1575, -1710, -1485, -1665, -1530, -1530, -1440, -1440, -1440, -1440,
                                            -1620, -1620, -1620, -1620, -1620, -1755, -1755, -1755, -1755, -1755};
  return slot >= 0 && slot < kSlots ? kAngles[slot] : kAngles[0];
}

int WheelBtnPanel::SectorAt(float degrees) {
  return static_cast<int>((Normalised(degrees) + kSectorDegrees / 2) / kSectorDegrees) % kSectors;
}

std::string WheelBtnPanel::PayPrize(int sector) {
  MainController& c = Controller();
  MainData& d = *c.mainData;
  switch (sector) {
    case 0:
      c.GetRandomYaoshui(-1);
      return "随机药水+1";
    case 1: {
      size_t dungeon = static_cast<size_t>(rolls::Roll(0, 3));
      if (dungeon < d.fb.size()) d.fb[dungeon] = SatAdd(d.fb[dungeon], 1);
      return "随机挑战次数+1";
    }
    case 2:
      d.gem = SatAdd(d.gem, 120);
      return "钻石+120";
    case 3:
      c.GetRandomWuqi("", 0, false);
      return "随机装备+1";
    case 4:
      d.coin = SatAdd(d.coin, 5000);
      return "随机金币+5000";
    case 5:
      d.gem = SatAdd(d.gem, 80);
      return "钻石+80";
    case 6:
      c.RandomSkillBooks(5);
      return "天赋残卷+5";
    default: {
      // Experience grows with the hero, and the toast names what was paid.
      int32_t exp = SatMul(40, d.level);
      d.exp = SatAdd(d.exp, exp);
      return "随机经验+" + std::to_string(exp);
    }
  }
}

std::string WheelBtnPanel::PriceLabel(int prize) { return prize == 0 ? "免费" : std::to_string(prize) + "钻石"; }

void WheelBtnPanel::Init() {
  StartBtn->onClick.AddListener([this] { Spin(); });
}

void WheelBtnPanel::Open() {
  StartName->text = PriceLabel(Record().prize);
}

// The prize is paid and saved at the spin, so whatever ends the turn early (a screen that closes
// this one, the game being closed) loses neither it nor the spent diamonds. The hub shows the
// spent diamonds at once and the prize only when the turn ends or the screen closes.
void WheelBtnPanel::Spin() {
  MainController& c = Controller();
  MainData& d = *c.mainData;
  if (d.gem < d.prize) {
    TipMessage::Show("钻石不足");
    return;
  }
  c.UseGem(d.prize);
  engine::Audio::Current().PlayMusic(kSpinMusic, true);
  StartBtn->interactable = false;
  float stop = StopAngle(rolls::Roll(0, kSlots - 1));
  sector = 0;
  bgCanClick = false;
  pendingSector_ = SectorAt(stop);
  Refresh();
  prizeToast_ = PayPrize(pendingSector_);
  if (d.prize < kPriceRaiseBelow) d.prize += kPriceStep;
  HoldHub(true);
  c.SaveData();
  engine::Tweens::LocalRotateZ(Middle->transform(), stop, kTurnSeconds, engine::RotateMode::FastBeyond360)
      .OnUpdate([this] { FollowPointer(); })
      .OnComplete([this] { Stop(); });
}

void WheelBtnPanel::FollowPointer() {
  sector = SectorAt(Middle->transform().localEulerZ);
  MiddleKuang->transform().SetEulerZ(static_cast<float>(sector) * kSectorDegrees);
}

void WheelBtnPanel::Stop() {
  engine::Transform& pointer = Middle->transform();
  pointer.localEulerZ = Normalised(pointer.localEulerZ);
  FollowPointer();
  StartBtn->interactable = true;
  StartName->text = PriceLabel(Record().prize);
  bgCanClick = true;
  AnnouncePrize();
  Refresh();
}

void WheelBtnPanel::AnnouncePrize() {
  HoldHub(false);
  engine::Audio::Current().PlayMusic(kEndMusic, true);
  engine::Log::Info("抽奖结果:{}", pendingSector_);
  TipMessage::Show(prizeToast_);
  prizeToast_.clear();
  pendingSector_ = -1;
}

void WheelBtnPanel::HoldHub(bool hold) {
  if (MainPanel* hub = data()->mainPanel.get()) hub->holdShown = hold;
}

void WheelBtnPanel::Refresh() {
  if (MainPanel* hub = data()->mainPanel.get()) hub->UpdateUIData();
}

// Closed during the turn: the turn dies with the screen, the paid prize is still announced and shown.
void WheelBtnPanel::OnClose() {
  if (pendingSector_ < 0) return;
  AnnouncePrize();
  Refresh();
}

}  // namespace game
