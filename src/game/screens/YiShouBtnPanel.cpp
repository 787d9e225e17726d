/*
 * Shows four beasts from the record and asks before a fight starts. Open fills a row per beast,
 * and Choose refuses one without health or hands its mode and question to Ask.
 */
#include "game/screens/YiShouBtnPanel.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

constexpr int64_t kUnit = 10'000;

}  // namespace

// Rows share their index with the record's beast arrays and with BeastMode, so reordering them
// would pair a beast with another's texts.
const std::array<YiShouBtnPanel::Beast, YiShouBtnPanel::kBeasts> YiShouBtnPanel::kBeastTable = {{
    {"弓箭", "开启飞沁异兽", "下一级:防御"},
    {"大剑", "开启甲虫异兽", "下一级:攻击"},
    {"法杖", "开启无天异兽", "下一级:血量"},
    {"匕锤斧", "开启米奥异兽", "下一级:抗性"},
}};

std::string YiShouBtnPanel::HpLabel(int64_t hp) {
  // Division drops the remainder: 25,000 reads "HP2w", while 9,999 is shown in full.
  return hp >= kUnit ? "HP" + std::to_string(hp / kUnit) + "w" : "HP" + std::to_string(hp);
}

// The next threshold is (level + 1) x 1,000,000 damage, here in units of
// 10,000.
std::string YiShouBtnPanel::DamageLabel(int64_t damage, int64_t level) {
  // At level 2, 2,345,678 damage reads 234/300w.
  return "总伤害:" + std::to_string(damage / kUnit) + "/" + std::to_string(100 * level + 100) + "w";
}

void YiShouBtnPanel::Open() {
  dialog.Hide();
  MainData& d = Record();
  for (int b = 0; b < kBeasts; ++b) {
    const int64_t level = d.yishouLevel[b];
    ItemHP[b]->text = HpLabel(d.yishouHp[b]);
    ItemText[b]->text = DamageLabel(d.yishouAdd[b], level);
    ItemNumber[b]->text = "Lv" + std::to_string(level);
    MessageText[b]->text = kBeastTable[b].bonus + std::to_string(level) + "%";
  }
}

void YiShouBtnPanel::Choose(int b) {
  if (Record().yishouHp[b] <= 0) {
    TipMessage::Show("异兽明日刷新血量");
    return;
  }
  const std::string question = std::string("是否开启<color=#65DB8C>传说异兽</color>挑战?\n此异兽只有") +
                               kBeastTable[b].weapon + "可造成高额伤害";
  Ask(BeastMode(b), "YSMap", kBeastTable[b].title, question);
}

}  // namespace game
