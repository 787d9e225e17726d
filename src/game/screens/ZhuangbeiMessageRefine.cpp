// Soul-stone refining and diamond enchanting of the equipment detail screen.
#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameConstants.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/ui/ZhuangbeiList.hpp"
#include "game/screens/ZhuangbeiMessage.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

// Makes an owning string of a table entry, so that it can be joined with + to other strings.
std::string Str(std::string_view text) { return std::string(text); }

// Only the plus has to be added, because to_string already writes the minus: 3 gives "+3", -2
// gives "-2".
std::string Signed(int value) { return (value > 0 ? "+" : "") + std::to_string(value); }

// Exclusive bounds of the look numbers a new look is drawn from, by look family 1..10.
constexpr int kLookBound[] = {28, 9, 13, 15, 15, 11, 11, 13, 10, 8};

// Indexed by stone kind, in the same order as HS, Record().hs and the switch in XiLianStart.
// Reordering one means reordering them all.
const char* const kStoneText[] = {
    "消耗1暗魂石洗练装备基础属性", "消耗1绿魂石洗练装备套装类型",         "消耗1黄魂石降低装备需求3点",
    "消耗1紫魂石装备星级+1\n并增加部分属性", "消耗1蓝魂石装备等级+1\n并增加部分属性", "消耗1红魂石幻化外形",
};

// An index outside the table gives an empty name; this covers an item without a set, whose tzType
// is -1.
std::string SetName(int tzType) {
  const auto& names = GameConstants::zhuangbeiTaoZhuang;
  return tzType >= 0 && tzType < static_cast<int>(names.size()) ? Str(names[tzType]) : "";
}

// Shared by star and level gains. Stats at zero count as absent and stay so, which means growth
// does not give an item new kinds of stat.
void GrowStats(ZhuangbeiData& item) {
  for (int32_t& stat : item.shuxing)
    if (stat != 0) ++stat;
}

}  // namespace

void ZhuangbeiMessage::WireRefineControls() {
  XiLianBtn->onClick.AddListener([this] { XiLian->SetActive(true); });
  XiLianCloseBg->onClick.AddListener([this] { XiLianClose(); });
  // k is captured by value, so a button keeps its own stone kind after the loop has moved on.
  for (int k = 0; k < kStoneKinds; ++k) HS[k]->onClick.AddListener([this, k] { SelectHs(k); });
  XiLianStartBtn->onClick.AddListener([this] { XiLianStart(); });
  XiLianSaveBtn->onClick.AddListener([this] { XiLianSave(); });
  // The four buttons open the same panel; which slot is enchanted is drawn later in FumoStart, not
  // chosen here. FumoUpdataData has to run on opening because it sets the price that FumoStart
  // charges.
  for (engine::Button* button : FumoBtn)
    button->onClick.AddListener([this] {
      Fumo->SetActive(true);
      FumoUpdataData();
    });
  FumoCloseBg->onClick.AddListener([this] { Fumo->SetActive(false); });
  FumoStartBtn->onClick.AddListener([this] { FumoStart(); });
}

// Does not check the count itself. XiLianStart has already refused a kind with no stones left, and
// the refine steps call this only after their own refusals, so a refused attempt costs nothing.
void ZhuangbeiMessage::SpendStone(int kind) {
  --Record().hs[kind];
  ShowStones();
}

void ZhuangbeiMessage::ShowStones() {
  for (int k = 0; k < kStoneKinds; ++k) HSText[k]->text = std::to_string(Record().hs[k]);
}

// Starts from stone kind 0 with no roll pending, so that a roll made earlier cannot be saved onto
// the item now shown.
void ZhuangbeiMessage::InitXiLian() {
  ShowStones();
  hsType = 0;
  xilianPoint = -1;
  xilianTypePending = false;
  const ZhuangbeiData* it = item();
  xilianType = it ? it->tzType : 0;
  XiLianText->text = "消耗1暗魂石洗练装备的基础属性";
  XiLianMessageText->text = ShuxingList();
}

void ZhuangbeiMessage::SelectHs(int kind) {
  const ZhuangbeiData* it = item();
  if (!it || kind < 0 || kind >= kStoneKinds) return;
  // The selection marker is one object that is moved under the chosen stone's button, then placed
  // relative to it.
  XiLianClick->transform().SetParent(&HS[kind]->transform(), false);
  XiLianClick->transform().localPosition = {kind == 0 ? 4.1f : 4.f, -35, 0};
  hsType = kind;
  XiLianText->text = kStoneText[kind];
  switch (kind) {
    case 0: XiLianMessageText->text = ZShuxingText->text; break;
    case 1: XiLianMessageText->text = ZSuitText->text; break;
    case 2: XiLianMessageText->text = Str(GameConstants::zhuangbeiNeed[4]) + it->need; break;
    case 3: XiLianMessageText->text = std::to_string(it->star) + "星"; break;
    case 4: XiLianMessageText->text = "等级:" + std::to_string(it->level); break;
    default: XiLianMessageText->text = ""; break;
  }
}

// Kinds 0 and 1 leave a pending roll that takes effect in XiLianSave; the others change the item
// at once. The stone is spent on the roll, whether or not the result is saved.
void ZhuangbeiMessage::XiLianStart() {
  ZhuangbeiData* it = item();
  if (!it) return;
  if (Record().hs[hsType] <= 0) {
    TipMessage::Show("魂石不足");
    return;
  }
  switch (hsType) {
    case 0: RollStat(*it); break;
    case 1: RollSet(*it); break;
    case 2: LowerNeed(*it); break;
    case 3: AddStar(*it); break;
    case 4: AddLevel(*it); break;
    default: NewLook(*it); break;
  }
}

void ZhuangbeiMessage::RollStat(ZhuangbeiData& it) {
  SpendStone(0);
  // Picks the n-th non-zero stat, not a slot: with stats 5, 0, 7 and a draw of 1, the zero is
  // skipped and slot 2 is chosen. If the draw is past the last non-zero stat, xilianPoint stays -1
  // and saving changes nothing.
  xilianNumber = engine::Random::Range(0, 4);
  // The upper bound is exclusive, so this gives -4 to 3. A zero is turned into 1 below, so that a
  // chosen stat does change.
  int amount = engine::Random::Range(-4, 4);
  xilianPoint = -1;
  std::string list;
  int position = 0;
  for (size_t j = 0; j < it.shuxing.size() && j < GameConstants::zhuangbeiShuxing.size(); ++j) {
    if (it.shuxing[j] == 0) continue;
    list += Str(GameConstants::zhuangbeiShuxing[j]) + std::to_string(it.shuxing[j]);
    if (position++ == xilianNumber) {
      xilianPoint = static_cast<int>(j);
      xilianValue = amount == 0 ? 1 : amount;
      list += "<color=#53FF51> " + Signed(xilianValue) + "</color>";
    }
    list += "\n";
  }
  XiLianMessageText->text = list;
}

void ZhuangbeiMessage::RollSet(ZhuangbeiData& it) {
  SpendStone(1);
  // Draws set 1 to 9. It is held in xilianType with the pending flag until saved, and the text
  // shows the old set followed by the new one.
  xilianType = engine::Random::Range(1, 10);
  xilianTypePending = true;
  if (it.tzType < 0) it.tzType = 0;
  XiLianMessageText->text = SetName(it.tzType) + "<color=#53FF51>->" + SetName(xilianType) + "</color>";
}

void ZhuangbeiMessage::LowerNeed(ZhuangbeiData& it) {
  // Splits the requirement into its number and the remaining text, which is put back in front of
  // the lowered number.
  std::string digits, word;
  for (char ch : it.need) (std::isdigit(static_cast<unsigned char>(ch)) ? digits : word) += ch;
  // Without digits there is nothing to lower, and ten or more could overflow stoi. Nine digits fit
  // in an int.
  if (digits.empty() || digits.size() > 9) return;
  int c = std::stoi(digits);
  if (it.level >= c) {
    TipMessage::Show("不能低于装备等级");
    return;
  }
  SpendStone(2);
  // Lowers by 3 but not below the item's level: 20 at level 10 becomes 17, while 20 at level 18
  // becomes 18.
  it.need = word + std::to_string(std::max(c - 3, it.level));
  XiLianMessageText->text = "装备条件:" + it.need;
  // The new requirement may now be met, so wearability is worked out again before the requirement
  // text is redrawn.
  canzb = Canzb(it.need);
  UpdateNeedText();
}

void ZhuangbeiMessage::AddStar(ZhuangbeiData& it) {
  if (it.star >= kMaxStar) {
    TipMessage::Show("装备已经满星");
    return;
  }
  SpendStone(3);
  ++it.star;
  GrowStats(it);
  UpdateStar();
  XiLianMessageText->text = std::to_string(it.star) + "星";
}

void ZhuangbeiMessage::AddLevel(ZhuangbeiData& it) {
  if (it.level >= kMaxLevel) {
    TipMessage::Show("已经满级");
    return;
  }
  // An item may reach five levels above the player's: at player level 20, an item at 24 can still
  // rise to 25, and one at 25 is refused.
  if (it.level >= Record().level + 5) {
    TipMessage::Show("不能超过冒险等级5级");
    return;
  }
  SpendStone(4);
  ++it.level;
  GrowStats(it);
  UpdateZBNames();
  XiLianMessageText->text = "等级:" + std::to_string(it.level);
}

void ZhuangbeiMessage::NewLook(ZhuangbeiData& it) {
  SpendStone(5);
  int family = 0;
  // atoi stops at the next underscore, so "Good_3_7" gives family 3. Its bound is 13, and the new
  // look is drawn from 1 to 12.
  if (it.name.rfind("Good_", 0) == 0) family = std::atoi(it.name.c_str() + 5);
  int look = family >= 1 && family <= 10 ? engine::Random::Range(1, kLookBound[family - 1]) : 1;
  it.name = "Good_" + std::to_string(family) + "_" + std::to_string(look);
  XiLianMessageText->text = "幻化了一个外形";
  // The bag list is redrawn before closing, so that it shows the item's new name.
  if (ZhuangbeiList* list = data_->zhuangbeiPanel.get()) list->UpdateUI();
  XiLian->SetActive(false);
  CloseSelf();
}

// Applies the pending roll of the selected stone kind; the other kinds have nothing to save.
void ZhuangbeiMessage::XiLianSave() {
  ZhuangbeiData* it = item();
  if (!it) return;
  if (hsType == 0) {
    if (xilianPoint >= 0 && xilianPoint < static_cast<int>(it->shuxing.size())) it->shuxing[xilianPoint] += xilianValue;
    // Clearing the slot makes a roll count once: a stat of 12 with a roll of -3 becomes 9, and
    // pressing save again leaves it at 9.
    xilianPoint = -1;
    XiLianMessageText->text = ShuxingList();
  } else if (hsType == 1 && xilianTypePending) {
    // Without a roll there is no set to write (the item may have none, -1).
    it->tzType = xilianType;
    XiLianMessageText->text = SetName(it->tzType);
    UpdateTzType();
  }
}

// The refine panel shows its results in its own text, so the screen's main stat list is rebuilt
// here.
void ZhuangbeiMessage::XiLianClose() {
  ZShuxingText->text = ShuxingList();
  XiLian->SetActive(false);
}

// Empty slots add nothing to the total. Slots of 60, 50 and 0, 0 make 110 and cost 50; four full
// slots make 400 and cost 100.
int ZhuangbeiMessage::FumoPrice(const ZhuangbeiData& item) {
  int total = 0;
  for (int v : item.fumo)
    if (v > 0) total += v;
  return total <= 99 ? 25 : total <= 199 ? 50 : total <= 299 ? 75 : 100;
}

void ZhuangbeiMessage::FumoUpdataData() {
  const ZhuangbeiData* it = item();
  if (!it) return;
  static const char* const kLines[] = {"攻击 +", "防御 +", "生命 +", "抗性 +"};
  std::string lines;
  bool full = true;
  for (int k = 0; k < 4; ++k) {
    int v = it->fumo[k];
    FumoYes[k]->SetActive(v > 0);
    FumoNo[k]->SetActive(v <= 0);
    lines += kLines[k] + (v > 0 ? std::to_string(v) : std::string("空"));
    if (k < 3) lines += "\n";
    // Comparing for equality works because FumoStart clamps every slot it changes to kFumoCap.
    full = full && v == kFumoCap;
  }
  FumoMessageText->text = lines;
  fumoGem = FumoPrice(*it);
  // This text is also the state FumoStart tests to refuse a full item, so its wording must be the
  // same in both places.
  FumoText->text = full ? "附魔已满" : "消耗" + std::to_string(fumoGem) + "钻石附魔";
  if (mainPanel) mainPanel->UpdateUIData();
}

void ZhuangbeiMessage::FumoStart() {
  ZhuangbeiData* it = item();
  if (!it || FumoText->text == "附魔已满") return;
  MainData& d = Record();
  if (d.gem - fumoGem <= 0) {
    TipMessage::Show("钻石不足");
    return;
  }
  // Payment comes before the slot is drawn. The draw covers all four slots, so landing on a full
  // one spends the diamonds and reports a failed enchant.
  d.gem -= fumoGem;
  int a = engine::Random::Range(5, 15);
  int k = engine::Random::Range(0, 4);
  if (it->fumo[k] < kFumoCap) it->fumo[k] += a;
  else TipMessage::Show("附魔失败");
  // A draw adds 5 to 14, which can pass the cap: 95 + 14 = 109 is stored as 100.
  it->fumo[k] = std::min(it->fumo[k], kFumoCap);
  // Redraws the slots and sets the price for the next enchant, which may have moved to a higher
  // step.
  FumoUpdataData();
}

}  // namespace game
