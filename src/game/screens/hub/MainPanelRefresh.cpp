// The hub's refresh and save, its counters, attribute points and the offline claim.
#include <algorithm>
#include <string>

#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameConstants.hpp"
#include "game/core/MainController.hpp"
#include "game/core/SafeMath.hpp"
#include "game/core/TaskModel.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

// Opens a colour tag that WithBonus closes; the plus sign lies inside the coloured part.
constexpr const char* kGreen = "<color=#65DB8C>+";

std::string Num(int64_t value) { return std::to_string(value); }

// "label spent<green>+bonus</green>": a value and what equipment, potions or talents add to it.
std::string WithBonus(const char* label, int64_t base, int64_t bonus) {
  return label + Num(base) + kGreen + Num(bonus) + "</color>";
}

// The same for a statistic whose bonus is its equipment and potion parts.
std::string WithParts(const char* label, int total, int equipment, int potions) {
  // The total already contains both parts, so they are taken out for the base: a total of 50 with
  // 15 from equipment and 5 from potions reads 30 +20. Widening first keeps the sums from
  // overflowing int.
  return WithBonus(label, int64_t{total} - equipment - potions, int64_t{equipment} + potions);
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// The common last step after a change to the record: recalculate, show, save. SalvageBag,
// AddShuxing and GetOffLine all end their changes with it, so they need no save of their own.
void MainPanel::UpdateUIData() {
  MainController& c = Controller();
  MainData& d = Record();
  // Runs first because the texts below and ShowPowerChange read the controller's figures.
  c.UpdateRealData();
  // A held refresh still recalculates and saves, so a prize already paid is kept. Texts, gates and
  // task slots wait for the next call made with the flag cleared.
  if (holdShown) {
    c.SaveData();
    return;
  }
  GemNumber->text = Num(d.gem);
  CoinNumber->text = Num(d.coin);
  // This is the record's power, which may still be the old one; ShowPowerChange then counts it up
  // or down to the new.
  UserName->text = "战力:" + Num(d.power);
  ShowPowerChange();
  // Each level needs 200 times its number: level 5 needs 1000, so 250 experience fills a quarter
  // of the slider.
  int64_t needed = int64_t{d.level} * 200;
  LevelText->text = Num(d.level);
  LevelValue->text = Num(d.exp) + "/" + Num(needed);
  LevelSlider->value = static_cast<float>(static_cast<double>(d.exp) / static_cast<double>(needed));
  sxText->text = "属性:" + Num(d.shuxing);
  // The controller holds the attribute with its bonus and the record the points spent, so the
  // difference is the bonus: 12 against 10 shows +2.
  llText->text = WithBonus("力量:", d.ll, int64_t{c.liliang} - d.ll);
  tzText->text = WithBonus("体质:", d.tz, int64_t{c.tizhi} - d.tz);
  mjText->text = WithBonus("敏捷:", d.mj, int64_t{c.minjie} - d.mj);
  zhText->text = WithBonus("智慧:", d.zh, int64_t{c.zhihui} - d.zh);
  allText->text = WithParts("攻速:", c.gongsu, c.gongsu_zb, c.gongsu_ys) + "\n" +
                  WithParts("攻击:", c.atk, c.atk_zb, c.atk_ys) + "\n" +
                  WithParts("防御:", c.fangyu, c.fangyu_zb, c.fangyu_ys) + "\n" +
                  WithParts("生命:", c.hp, c.hp_zb, c.hp_ys) + "\n" +
                  WithParts("悟性:", c.wuxing, c.wuxing_zb, c.wuxing_ys) + "\n恢复:" + Num(c.hpAdd) + " 抗性:" + Num(c.kangxing) + "\n暴击:" + Num(c.baoji) +
                  " 爆伤:" + Num(c.baoshang) + "\n命中:" + Num(c.mingzhong) + " 闪避:" + Num(c.shanbi);
  // This refresh only switches the dot on; spending the last point does not clear it here.
  if (!ShuxingBtnNofify->activeSelf() && d.shuxing >= 1) ShuxingBtnNofify->SetActive(true);
  ApplyFeatureGates();
  timeBtn->gameObject().SetActive(d.showTimeBtn && d.level >= 3);
  // Must follow the gates and the timeBtn line, since the columns close up around the buttons
  // shown at that moment.
  CloseUpColumns();
  UpdateTaskUI();
  c.SaveData();
  // The red dot appears from 1 unspent point, the guide pointer only from 11.
  if (d.shuxing >= 11) c.mainPanel->ShowGuideImage(shuxingBtn->transform().position(), "加点", 2);
}

// Hides the eight level-gated buttons, then shows those the hero's level has reached.
void MainPanel::ApplyFeatureGates() {
  struct Gate {
    engine::Button* button;
    int level;
  };
  // A button shows from its level on: at level 10 the first five are visible and huoBtn is still
  // hidden.
  const Gate gates[] = {{PetsBtn, 2}, {OffLineBtn, 4}, {MapBtn, 6},     {wheelBtn, 8},
                        {autoBtn, 10}, {huoBtn, 14},    {yishouBtn, 20}, {mijingBtn, 25}};
  const int level = Record().level;
  for (const Gate& g : gates) g.button->gameObject().SetActive(false);
  for (const Gate& g : gates)
    if (level >= g.level) g.button->gameObject().SetActive(true);
}

// The shown buttons of each side column take the layout's top rows, so a hidden one leaves no gap.
void MainPanel::CloseUpColumns() {
  // Filled on the first refresh, when the button pointers are bound. The order in each list is the
  // order from top to bottom.
  if (columns_[0].empty())
    columns_ = {ButtonColumn({DailyBtn, giftBtn, timeBtn, zhufuBtn, ChengjiuBtn, TaskBtn, yishouBtn}),
                ButtonColumn({PetsBtn, OffLineBtn, MapBtn, wheelBtn, autoBtn, huoBtn, mijingBtn})};
  for (ButtonColumn& column : columns_) column.CloseUp();
}

// A refresh while the animation already counts to the same power leaves it running, so that
// frequent refreshes cannot keep restarting its delay and hold the shown power back.
void MainPanel::ShowPowerChange() {
  MainData& d = Record();
  int target = Controller().newPower;
  // Widened before subtracting, so two int powers far apart cannot overflow.
  int64_t change = int64_t{target} - d.power;
  if (change == 0) return;
  if (showPowerDt.IsActive() && powerTarget_ == target) return;
  PowerBg->SetActive(true);
  // A negative number brings its own minus sign, so only a gain needs one added: 1200 to 1500
  // shows +300, the way back -300.
  powerChange_ = change > 0 ? "+" + Num(change) : Num(change);
  powerColour_ = change > 0 ? "<color=#65DB8C> " : "<color=#DB6764> ";
  SetShown(PowerUp, change > 0);
  SetShown(PowerDown, change < 0);
  SetPowerText();
  // An animation towards an older target must stop first, or two would write the record's power at
  // once. The new one reads its start from the record and so continues from the number already
  // reached.
  showPowerDt.Kill(false);
  powerTarget_ = target;
  // The count runs on the record's own power, so a refresh saving midway stores the number shown
  // at that moment. The change beside it stays fixed.
  showPowerDt = engine::Tweens::Int(
                    gameObject(), [] { return Record().power; },
                    [this](int value) {
                      Record().power = value;
                      SetPowerText();
                    },
                    target, 2)
                    .SetDelay(0.5f)
                    .OnComplete([this] { OnPowerReached(); });
}

// The strip and the top bar count together, so the two never show different powers.
void MainPanel::SetPowerText() {
  // The strip's text is built from the top bar's, so UserName has to be set first.
  UserName->text = "战力:" + Num(Record().power);
  PowerText->text = UserName->text + powerColour_ + powerChange_ + "</color>";
}

void MainPanel::OnPowerReached() {
  MainData& d = Record();
  // Takes the controller's current power rather than powerTarget_, so a later change is included.
  d.power = Controller().newPower;
  UserName->text = "战力:" + Num(d.power);
  // The task row is set to the power itself, not added to; a record too short to have that row is
  // left alone.
  if (RowIndex(TaskRow::SidePower) < d.taskNumber.size()) d.taskNumber[RowIndex(TaskRow::SidePower)] = d.power;
  PowerBg->SetActive(false);
}

// Fills the three slots with the first rows still to be shown, in row order. If only daily rows 0
// and 2 are marked done, the slots hold rows 1, 3 and 4.
void MainPanel::UpdateTaskUI() {
  const MainData& d = Record();
  struct Slot {
    engine::Text* text;
    engine::GameObject* yes;
    engine::GameObject* no;
  };
  const Slot slots[] = {{Task1_Text, Task1_Yes, Task1_No}, {Task2_Text, Task2_Yes, Task2_No}, {Task3_Text, Task3_Yes, Task3_No}};
  size_t next = 0;
  for (int n = 0; n < TaskModel::kRows && next < std::size(slots); ++n) {
    const TaskRow b{n};
    // Only rows up to kLastDailyTask can be skipped; later ones keep their place even when done. A
    // row beyond the end of taskDone counts as not done.
    if (b <= TaskModel::kLastDailyTask && RowIndex(b) < d.taskDone.size() && d.taskDone[RowIndex(b)] == 1) continue;
    const Slot& slot = slots[next++];
    slot.text->text = TaskModel::RowText(d, b);
    bool done = TaskModel::GetStatus(d, b) != TaskModel::Status::NotDone;
    SetShown(slot.yes, done);
    SetShown(slot.no, !done);
  }
}

void MainPanel::UpdateYaoshuiPanelUI() {
  const MainData& d = Record();
  // Stops at the shorter of the two, so a record with fewer entries leaves the remaining labels as
  // they were.
  for (size_t k = 0; k < yaoshuiText.size() && k < d.ys.size(); ++k) yaoshuiText[k]->text = Num(d.ys[k]);
}

// Moves one unspent point into the counter the caller points to, which lets one method serve every
// attribute. Without points it changes and saves nothing.
void MainPanel::AddShuxing(int* attribute) {
  MainData& d = Record();
  if (d.shuxing <= 0) {
    TipMessage::Show("属性点不足");
    return;
  }
  d.shuxing -= 1;
  *attribute = SatAdd(*attribute, 1);
  UpdateUIData();
}

// Pays out the stored offline rewards n times over. With n = 2 and o[4] = 3 the coins grow by 2 *
// 3 * 300 = 1800.
void MainPanel::GetOffLine(int n) {
  MainData& d = Record();
  MainController& c = Controller();
  std::vector<int32_t> o = d.outlineNumber;
  // The working copy is padded with zeros, so the fixed indices below hold even if the record's
  // list is shorter.
  o.resize(MainData::kOutlineNumberLength, 0);
  d.gem = SatAdd(d.gem, int64_t{n} * o[2]);
  d.ss = SatAdd(d.ss, int64_t{n} * o[3]);
  d.coin = SatAdd(d.coin, int64_t{n} * o[4] * 300);
  d.exp = SatAdd(d.exp, int64_t{n} * o[5] * 30);
  // One controller call per item owed; a product of zero or less makes none.
  for (int64_t k = int64_t{n} * o[0]; k > 0; --k) c.GetRandomYaoshui(-1);
  for (int64_t k = int64_t{n} * o[1]; k > 0; --k) c.GetRandomWuqi("", 0, false);
  TipMessage::Show(std::string(GameConstants::getSuccess));
  // Cleared after the payout and before UpdateUIData saves, so the save holds the rewards together
  // with empty counters and a second claim finds nothing left.
  d.outlineNumber.assign(MainData::kOutlineNumberLength, 0);
  RedrawBagList();
  ZhuangbeiBtnNofify->SetActive(true);
  UpdateUIData();
}

}  // namespace game
