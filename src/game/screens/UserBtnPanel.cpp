/*
 * Fills the adventurer page from the record and writes back the two things a player can change
 * there, the tap skill and the daily reward. Init wires the buttons, and Open redraws the texts,
 * bars and locks from the record. ChooseSkill relies on Open having hidden the locks already
 * earned, because it reads the lock label and not the hero level.
 */
#include "game/screens/UserBtnPanel.hpp"

#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameConstants.hpp"
#include "game/core/MainController.hpp"
#include "game/core/SafeMath.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/ui/ZhuangbeiList.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

constexpr std::array<const char*, UserBtnPanel::kTapSkills> kSkillTexts = {
    "炸弹:伤害100\n连击10次激活大招", "冰霜:伤害300\n连击10次激活大招", "陷阱:伤害500\n连击10次激活大招",
    "毒气:伤害700\n连击10次激活大招", "诡计:伤害1000\n连击10次激活大招"};

std::string Str(int64_t v) { return std::to_string(v); }

}  // namespace

// One title covers ten levels: level 25 gives row 2. Levels past the table share one last title,
// and a negative row falls back to the first.
std::string UserBtnPanel::Title(int level) {
  const auto& titles = GameConstants::TitleName;
  const int row = level / 10;
  if (row < 0) return std::string(titles.front());
  return row < static_cast<int>(titles.size()) ? std::string(titles[row]) : "永恒";
}

void UserBtnPanel::Init() {
  VipBtn->onClick.AddListener([this] { dialog.Dialog->SetActive(true); });
  dialog.Wire([this] { TakeReward(); });
  for (int k = 1; k <= kTapSkills; ++k) D[k - 1]->onClick.AddListener([this, k] { ChooseSkill(k); });
  // Each lock names the level UnlockLevel sets, so the layout does not state it again.
  for (int k = 2; k <= kTapSkills; ++k)
    if (engine::Transform* label = CText[k - 1]->transform().Find("LockText"))
      if (auto* text = label->gameObject().GetComponent<engine::Text>()) text->text = std::to_string(UnlockLevel(k)) + "级解锁";
}

void UserBtnPanel::Open() {
  const MainData& d = Record();
  const int64_t level = d.level;
  const int64_t vip = d.vipLevel;
  LevelText->text = Str(level);
  // A lock label once hidden stays hidden: levels do not go down.
  for (int k = 2; k <= kTapSkills; ++k)
    if (level >= UnlockLevel(k)) CText[k - 1]->SetActive(false);
  // ShowSkill indexes its arrays without a check, so a stored value outside 1 to 5 is filtered
  // here and leaves the page's marks and text as they were.
  if (d.utility >= 1 && d.utility <= kTapSkills) ShowSkill(d.utility);
  TitleName->text = Title(d.level);
  // The bar is full at 200 times the level: at level 12, 600 experience out of 2400 sets it to
  // 0.25. Level 0 would divide by zero, hence the test below.
  const int64_t need = 200 * level;
  ExpSliderText->text = "冒险" + Str(level) + "级  " + Str(d.exp) + "/" + Str(need);
  ExpSlider->value = need > 0 ? static_cast<float>(static_cast<double>(d.exp) / static_cast<double>(need)) : 0.0f;
  VipSlider->value = static_cast<float>(d.vipExp) / 500.0f;
  VipSliderText->text = "活跃" + Str(vip) + "级 " + Str(d.vipExp) + "/500";
  dialog.DialogText->text = "活跃" + Str(vip) + "级每天可获得:\n金币+" + Str(10000 * vip) + "\n随机装备+" + Str(vip) +
                            "\n随机药水+" + Str(vip) + "\n天赋残卷+" + Str(vip);
}

void UserBtnPanel::ChooseSkill(int k) {
  // Skill 1 has no lock label, so k is tested before its null entry could be dereferenced.
  if (k >= 2 && CText[k - 1]->activeSelf()) {
    TipMessage::Show("等级不足");
    return;
  }
  ShowSkill(k);
  Record().utility = k;
}

void UserBtnPanel::ShowSkill(int k) {
  ShowCheckMark(Check, k);
  MessageText_->text = kSkillTexts[k - 1];
}

void UserBtnPanel::TakeReward() {
  dialog.Hide();
  MainData& d = Record();
  if (!d.vipPrize) {
    TipMessage::Show("今日已领取");
    return;
  }
  // The claim is used up before anything is paid, so confirming again ends at the toast above.
  d.vipPrize = false;
  MainController& c = Controller();
  const int vip = d.vipLevel;
  for (int i = 0; i < vip; ++i) c.GetRandomWuqi("", 0, false);
  for (int i = 0; i < vip; ++i) c.GetRandomYaoshui(-1);
  // The product is taken in 64 bits and added with saturation; activity level 3 pays 30000.
  d.coin = SatAdd(d.coin, 10000 * int64_t{vip});
  c.RandomSkillBooks(vip);
  MainPanel* hub = data_ && data_->mainPanel ? data_->mainPanel : c.mainPanel.get();
  if (hub) {
    if (auto* bag = hub->zhuangbeiPanel ? hub->zhuangbeiPanel->GetComponent<ZhuangbeiList>() : nullptr) bag->UpdateUI();
    if (hub->ZhuangbeiBtnNofify) hub->ZhuangbeiBtnNofify->SetActive(true);
    hub->UpdateUIData();
  }
  TipMessage::Show(std::string(GameConstants::getSuccess));
}

}  // namespace game
