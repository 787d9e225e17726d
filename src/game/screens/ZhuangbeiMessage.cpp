/*
 * Shows one bag item and lets the player lock, wear, take off or decompose it. The panel data
 * holds the item's id, and item() looks it up afresh in each method, so every action copes with an
 * item that is gone. Open decides whether the hero may wear it and sets the main button's text,
 * which later tells UpdatePlayer and AskDecompose whether the item is worn. Wearing, taking off
 * and decomposing change the record, refresh the bag list and hub, and close the screen.
 */
#include "game/screens/ZhuangbeiMessage.hpp"

#include <charconv>
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/Player.hpp"
#include "game/core/GameConstants.hpp"
#include "game/core/MainController.hpp"
#include "game/core/SafeMath.hpp"
#include "game/ui/JinengUsePanel.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/ui/ZhuangbeiList.hpp"
#include "game/ui/ZhuangbeiListEntry.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

std::string Str(std::string_view text) { return std::string(text); }

// The number after an attribute word, or nothing when the rest is not a number.
std::optional<int> NumberAfter(const std::string& need, std::string_view word) {
  std::string rest = need;
  // The caller must have found the word already, since erase throws when given npos as its
  // position.
  rest.erase(rest.find(word), word.size());
  int value = 0;
  auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  // The whole remainder must be digits: "力量30" gives 30, while a space or other text around the
  // number gives nothing.
  if (error != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
  return value;
}

// The type of the item worn in a slot, -1 when it is empty or holds no bag item.
int WornType(int slot) {
  // An empty slot holds an empty id, for which no item is expected, so the result is -1.
  const ZhuangbeiData* worn = ZhuangbeiList::FindItem(Record().zhuangbeiAdd[slot]);
  return worn ? worn->type : -1;
}

// The resonance toast for equipping a weapon-slot item of this type; empty for other types.
std::string ResonanceToast(int type) {
  struct Pair {
    int otherSlot;
    std::vector<int> resonant;
    const char* otherwise;
  };
  // Each row names the other weapon slot, the types there that resonate and the toast otherwise.
  // Every row lists -1, so an empty other slot counts as resonant.
  static const Pair kPairs[] = {
      {1, {-1, 0}, "武器未共鸣"}, {1, {-1, 6}, "武器未共鸣"},    {1, {-1, 5}, "武器未共鸣"},
      {1, {-1, 5}, "武器未共鸣"}, {0, {-1, 1}, "武器未共鸣"},    {0, {-1, 3, 4}, "主武器未共鸣"},
      {0, {-1, 2}, "主武器未共鸣"},
  };
  // Rows by item type: 1, 2, 3, 4, then 0, 5, 6.
  static const int kRow[] = {4, 0, 1, 2, 3, 5, 6};
  if (type < 0 || type > 6) return "";
  // Type 1 uses row 0 and looks at slot 1: type 0 worn there resonates, type 5 does not.
  const Pair& pair = kPairs[kRow[type]];
  int other = WornType(pair.otherSlot);
  for (int t : pair.resonant)
    if (t == other) return "武器共鸣";
  return pair.otherwise;
}

}  // namespace

ZhuangbeiData* ZhuangbeiMessageData::zb_data() const { return ZhuangbeiList::FindItem(zb_id); }

// What decomposing pays. Open's dialog and Decompose both use it, so the amounts promised and paid
// agree as long as the item is unchanged.
ZhuangbeiMessage::Yield ZhuangbeiMessage::DecomposeYield(const ZhuangbeiData& item) {
  Yield y;
  y.coin = item.star >= 3 ? 400 : 200;
  y.exp = item.level;
  if (item.star >= 5) {
    int total = 0;
    for (int v : item.fumo) total += v;
    // Enchant points add a gem per full 30, but only above 30: a total of 30 gives 1 gem, 31 gives
    // 2 and 95 gives 4.
    y.gem = 1 + (total > 30 ? total / 30 : 0);
  }
  return y;
}

int ZhuangbeiMessage::WornSlot(int type) {
  // Indexed by item type. Types 1 to 4 share slot 0, and types 0, 5 and 6 share slot 1, so wearing
  // one replaces another of its group. Types outside 0 to 10 have no slot and give -1.
  static const int kSlot[] = {1, 0, 0, 0, 0, 1, 1, 3, 2, 5, 4};
  return type >= 0 && type <= 10 ? kSlot[type] : -1;
}

ZhuangbeiData* ZhuangbeiMessage::item() const { return data_ ? data_->zb_data() : nullptr; }

void ZhuangbeiMessage::Init() {
  mainPanel = engine::PanelManager::Get<MainPanel>();
  WireControls();
  WireRefineControls();
  SuitText->text =
      "套装效果\n<color=#FFFFFF>攻击+20%</color>\n<color=#FFFFFF>血量+20%</color>\n<color=#686868>激活装备天赋</color>";
  InitXiLian();
}

void ZhuangbeiMessage::WireControls() {
  ZLockBtn->onClick.AddListener([this] { ToggleLock(); });
  YesBtn->onClick.AddListener([this] { UpdatePlayer(); });
  NoBtn->onClick.AddListener([this] { AskDecompose(); });
  dialog.Wire([this] { Decompose(); });
  ZSuitBg->onClick.AddListener([this] {
    // The set window opens only for items that belong to a set, which means a type above 0.
    if (const ZhuangbeiData* it = item(); it && it->tzType > 0) Suit->SetActive(true);
  });
  SuitCloseBg->onClick.AddListener([this] { Suit->SetActive(false); });
}

void ZhuangbeiMessage::Open() {
  ZhuangbeiData* it = item();
  if (!it) {
    CloseSelf();
    return;
  }
  // Must come before UpdateNeedText, which colours the requirement by this flag; UpdatePlayer
  // reads it again when the button is pressed.
  canzb = Canzb(it->need);
  XiLian->SetActive(false);
  dialog.Hide();
  Suit->SetActive(false);
  Fumo->SetActive(false);
  Yield y = DecomposeYield(*it);
  dialog.DialogText->text = "分解此装备可获得\n\n金币+" + std::to_string(y.coin) + " 经验+" + std::to_string(y.exp) +
                            " 钻石+" + std::to_string(y.gem);
  if (ZIcon) ZIcon->sprite = it->name;
  UpdateZBNames();
  ZTypeText->text = it->type >= 0 && it->type <= 10 ? Str(GameConstants::zhuangbeiType[it->type]) : "";
  UpdateNeedText();
  ZShuxingText->text = ShuxingList();
  ZLockBtnClose->SetActive(it->isLock);
  // This text doubles as state: UpdatePlayer and AskDecompose compare against these exact words,
  // so changing them here means changing them there.
  YesBtnName->text = data_->isAdd ? "卸下" : "装备";
  UpdateStar();
  if (it->tzType <= 0) ZSuitText->text = Str(GameConstants::zhuangbeiTaoZhuang[0]);
  else UpdateTzType();
  FumoUpdataData();
}

bool ZhuangbeiMessage::Canzb(const std::string& need) const {
  const MainController& c = Controller();
  struct Word {
    std::string_view word;
    int total;
  };
  for (Word w : {Word{"力量", c.liliang}, Word{"敏捷", c.minjie}, Word{"体质", c.tizhi}, Word{"智慧", c.zhihui}}) {
    // The first word found decides alone. With "力量30" and a total of 25 the answer is no, and a
    // number that cannot be read also refuses.
    if (need.find(w.word) == std::string::npos) continue;
    std::optional<int> number = NumberAfter(need, w.word);
    return number && w.total >= *number;
  }
  // Without an attribute word, only a text that says there is no requirement is accepted.
  return need.find("无") != std::string::npos;
}

std::string ZhuangbeiMessage::ShuxingList() const {
  const ZhuangbeiData* it = item();
  std::string list;
  if (!it) return list;
  // The loop stops at the shorter of the two tables, and attributes of zero get no line.
  for (size_t j = 0; j < it->shuxing.size() && j < GameConstants::zhuangbeiShuxing.size(); ++j)
    if (it->shuxing[j] != 0) list += Str(GameConstants::zhuangbeiShuxing[j]) + std::to_string(it->shuxing[j]) + "\n";
  return list;
}

void ZhuangbeiMessage::UpdateZBNames() {
  const ZhuangbeiData* it = item();
  if (!it) return;
  ZText_Name->text = it->name;
  // The trailing underscore keeps "Good_1_1" from matching an entry for "Good_1_10". If no entry
  // matches, the raw name set above stays.
  std::string prefix = it->name + "_";
  for (std::string_view entry : GameConstants::zhuangbeiNames) {
    size_t at = entry.find(prefix);
    if (at == std::string_view::npos) continue;
    std::string title = Str(entry);
    title.erase(at, prefix.size());
    ZText_Name->text = "[ " + title + "Lv" + std::to_string(it->level) + " ]";
    return;
  }
}

void ZhuangbeiMessage::UpdateNeedText() {
  const ZhuangbeiData* it = item();
  if (!it) return;
  ZNeedText->text = std::string(canzb ? "<color=#65DB8C>" : "<color=#E54960>") + Str(GameConstants::zhuangbeiNeed[4]) +
                    it->need + "</color>";
}

void ZhuangbeiMessage::UpdateStar() {
  const ZhuangbeiData* it = item();
  if (!it) return;
  engine::Transform& row = StarsContents->transform();
  for (int i = 0; i < kStarIcons && i < row.childCount(); ++i) row.GetChild(i)->gameObject().SetActive(i < it->star);
}

void ZhuangbeiMessage::UpdateTzType() {
  ZhuangbeiData* it = item();
  if (!it) return;
  // UpdatePlayer also calls this for items without a set, whose type may be -1. It is stored as 0
  // so that it can index the tables below.
  if (it->tzType < 0) it->tzType = 0;
  if (it->tzType >= static_cast<int>(GameConstants::zhuangbeiTaoZhuang.size())) return;
  int count = 0;
  for (const std::string& id : Record().zhuangbeiAdd)
    if (const ZhuangbeiData* worn = ZhuangbeiList::FindItem(id); worn && worn->tzType == it->tzType) ++count;
  std::string_view message = GameConstants::zhuangbeiTaoZhuangMessage[it->tzType];
  std::array<std::string, 3> lines;
  for (size_t i = 0, start = 0; i < lines.size() && start <= message.size(); ++i) {
    size_t space = message.find(' ', start);
    lines[i] = Str(message.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
    // After the last piece, start moves past the end and stops the loop; lines without text stay
    // empty.
    start = space == std::string_view::npos ? message.size() + 1 : space + 1;
  }
  // Two, four and six worn pieces light one, two and three lines: with five worn, the first two
  // are white and the third grey.
  int white = count >= 6 ? 3 : count >= 4 ? 2 : count >= 2 ? 1 : 0;
  auto colour = [white](int line) { return line < white ? "<color=#FFFFFF>" : "<color=#686868>"; };
  SuitText->text = std::string("套装效果\n") + colour(0) + lines[0] + "</color>\n" + colour(1) + lines[1] + "</color>\n" +
                   colour(2) + lines[2] + "</color>";
  ZSuitText->text = "[" + Str(GameConstants::zhuangbeiTaoZhuang[it->tzType]) + std::to_string(count) + "/6]";
}

void ZhuangbeiMessage::ToggleLock() {
  ZhuangbeiData* it = item();
  if (!it) return;
  // Label and flag are flipped separately. They agree because Open sets the label from the flag
  // and ZhuangbeiDone sets both.
  ZLockBtnClose->SetActive(!ZLockBtnClose->activeSelf());
  it->isLock = !it->isLock;
}

void ZhuangbeiMessage::UpdatePlayer() {
  ZhuangbeiData* it = item();
  if (!it) return;
  if (YesBtnName->text == "装备") {
    if (canzb) {
      ZhuangbeiDone();
      // Runs after the item has been put on, so the set count includes it.
      UpdateTzType();
    } else {
      TipMessage::Show("条件不足无法装备");
    }
  } else {
    Unequip(*it);
  }
  if (ZhuangbeiList* list = data_->zhuangbeiPanel.get()) list->UpdateUI();
  if (mainPanel) mainPanel->UpdateUIData();
  CloseSelf();
}

void ZhuangbeiMessage::Unequip(ZhuangbeiData& it) {
  YesBtnName->text = "装备";
  data_->isAdd = false;
  int slot = WornSlot(it.type);
  if (slot < 0) return;
  if (Player* player = data_->playerController.get()) {
    // The player is dressed with a copy marked as nothing worn, so the bag item keeps its own name
    // and stars.
    ZhuangbeiData off = it;
    off.name = "-1";
    off.star = 1;
    ZB::Dress(*player, off);
  }
  // Only the slot is emptied. The item stays in the bag, still with the lock that wearing it set,
  // so it must be unlocked before it can be decomposed.
  Record().zhuangbeiAdd[slot] = "";
  if (JinengUsePanel* strip = data_->jinengUsePanel.get()) strip->UpdateUI(slot, nullptr);
}

void ZhuangbeiMessage::ZhuangbeiDone() {
  ZhuangbeiData* it = item();
  int slot = it ? WornSlot(it->type) : -1;
  if (slot < 0) return;
  if (std::string toast = ResonanceToast(it->type); !toast.empty()) TipMessage::Show(toast);
  if (Player* player = data_->playerController.get()) ZB::Dress(*player, *it);
  // The slot stores the id and not the item, replacing whatever was worn there; the replaced item
  // stays in the bag.
  Record().zhuangbeiAdd[slot] = it->id;
  if (JinengUsePanel* strip = data_->jinengUsePanel.get()) strip->UpdateUI(slot, data_->iconObj.get());
  it->isLock = true;
  ZLockBtnClose->SetActive(true);
  YesBtnName->text = "卸下";
  data_->isAdd = true;
}

void ZhuangbeiMessage::AskDecompose() {
  const ZhuangbeiData* it = item();
  if (!it) return;
  // Wearing an item locks it, so the worn test matters for an item unlocked while still worn.
  if (it->isLock) TipMessage::Show("锁定中无法分解");
  else if (YesBtnName->text == "卸下") TipMessage::Show("装备中无法分解");
  else dialog.Dialog->SetActive(true);
}

void ZhuangbeiMessage::Decompose() {
  const ZhuangbeiData* it = item();
  if (!it) return;
  // Worked out before the erase, after which the item pointer must not be used. The lock and worn
  // checks belong to AskDecompose and are not repeated here.
  Yield y = DecomposeYield(*it);
  auto& bag = Record().zhuangbeiList;
  // The id is captured as a copy because erasing shifts the list's elements, and a reference into
  // the item would change during the pass.
  std::erase_if(bag, [id = it->id](const ZhuangbeiData& each) { return each.id == id; });
  if (ZhuangbeiList* list = data_->zhuangbeiPanel.get()) list->UpdateUI();
  TipMessage::Show("分解获得:金币+" + std::to_string(y.coin) + " 钻石+" + std::to_string(y.gem));
  MainData& d = Record();
  d.coin = SatAdd(d.coin, y.coin);
  d.exp = SatAdd(d.exp, y.exp);
  d.gem = SatAdd(d.gem, y.gem);
  if (mainPanel) mainPanel->UpdateUIData();
  CloseSelf();
}

}  // namespace game
