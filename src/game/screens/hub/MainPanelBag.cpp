// The hub's list widgets and bag tools: paging, salvage and sorting of the bag.
#include <algorithm>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/MainController.hpp"
#include "game/core/SafeMath.hpp"
#include "game/ui/JinengUsePanel.hpp"
#include "game/ui/JinengUsePanelIcon.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/ui/ShopList.hpp"
#include "game/ui/SkillList.hpp"
#include "game/ui/SkillUseButton.hpp"
#include "game/ui/SkillUsePanel.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/ui/YaoshuiList.hpp"
#include "game/ui/ZhuangbeiList.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

// The last bag page, as pages count from 1. BagPageDown stops here however few items the bag
// holds.
constexpr int kPages = 10;
constexpr int kMaxSalvageStar = 7;

// Builds the children of the widget layout assets/ui/<layout>.json under the container.
void LoadWidget(engine::GameObject* container, const char* layout) {
  std::string error;
  std::optional<nlohmann::json> json = engine::Layout::Read(layout, error);
  // An unreadable layout is logged and leaves the container without new children; the caller
  // carries on and still adds its component.
  if (!json) {
    engine::Log::Error("widget layout {}: {}", layout, error);
    return;
  }
  for (const nlohmann::json& child : json->value("children", nlohmann::json::array()))
    engine::Layout::Instantiate(child, &container->transform());
}

// Shows the hub's bag page: its number, and the list (the page's first child) moved to it.
void MoveBagPage(MainPanel& hub) {
  // The number is written before the early return below, so it follows zhuangbeiPage even when the
  // page has no list to move.
  hub.zhuangbeiPointText->text = std::to_string(hub.zhuangbeiPage);
  engine::Transform& page = hub.zhuangbeiPanel->transform();
  if (page.childCount() == 0) return;
  // Only the y position changes: page 1 puts the list at one kPageHeight less 610, and each
  // further page adds one more kPageHeight.
  if (auto* list = dynamic_cast<engine::RectTransform*>(page.GetChild(0)))
    list->SetAnchoredPosition({0, hub.zhuangbeiPage * ZhuangbeiList::kPageHeight - 610});
  // The ZhuangbeiList component sits on the page itself, not on the child that was just moved.
  if (ZhuangbeiList* bag = hub.zhuangbeiPanel->GetComponent<ZhuangbeiList>()) bag->ApplyPageWindow();
}

template <class T>
void AddToChildren(engine::GameObject& parent) {
  for (engine::Transform* child : parent.transform().children()) child->gameObject().AddComponent<T>();
}

}  // namespace

// The strip comes first: bag entries put their icons into it as they are first shown.
void MainPanel::InitBagTools() {
  // Each widget here has its children built first and its own component added last, so the
  // children already exist when that component arrives.
  LoadWidget(jinengUsePanel, "JinengUsePanel");
  // Cells with "item" in their name get no ysBtn; every other direct child of "contents" does.
  if (engine::Transform* cells = jinengUsePanel->transform().Find("contents"))
    for (engine::Transform* cell : cells->children())
      if (cell->gameObject().name.find("item") == std::string::npos) cell->gameObject().AddComponent<ysBtn>();
  jinengUsePanel->AddComponent<JinengUsePanel>();
  LoadWidget(skillUsePanel, "SkillUsePanel");
  if (engine::Transform* buttons = skillUsePanel->transform().Find("contents"))
    AddToChildren<skillBtn>(buttons->gameObject());
  skillUsePanel->AddComponent<SkillUsePanel>();
  // The bag's content goes under the page's first child, because that child is what MoveBagPage
  // slides. Without such a child the component is still added, but no content is loaded.
  if (zhuangbeiPanel->transform().childCount() > 0)
    LoadWidget(&zhuangbeiPanel->transform().GetChild(0)->gameObject(), "ZhuangbeiList");
  zhuangbeiPanel->AddComponent<ZhuangbeiList>();
  LoadWidget(skillPanel, "SkillList");
  skillPanel->AddComponent<SkillList>();
  LoadWidget(shopPanel, "ShopList");
  shopPanel->AddComponent<ShopList>();
  yaoshuiPanel->AddComponent<YaoshuiList>();

  // The label is set directly and MoveBagPage is not called, so the list stays where the layout
  // put it.
  zhuangbeiPage = 1;
  zhuangbeiPointText->text = "1";
  // The listeners capture this, so they rely on the hub living as long as its buttons.
  zhuangbeiUpBtn->onClick.AddListener([this] { BagPageUp(); });
  zhuangbeiDownBtn->onClick.AddListener([this] { BagPageDown(); });
  zhuangbeiDeleteBtn->onClick.AddListener([this] { ShowDeleteDialog(); });
  DeleteDialogYesBtn->onClick.AddListener([this] { SalvageBag(); });
  DeleteDialogNoBtn->onClick.AddListener([this] { DeleteDialog->SetActive(false); });
  DeleteDialogCloseBg->onClick.AddListener([this] { DeleteDialog->SetActive(false); });
  zhuangbeiUpdateBtn->onClick.AddListener([this] { ShowUpdateDialog(); });
  UpdateDialogNoBtn->onClick.AddListener([this] { UpdateDialog->SetActive(false); });
  UpdateDialogCloseBg->onClick.AddListener([this] { UpdateDialog->SetActive(false); });
  UpdateDialogYesBtn->onClick.AddListener([this] { SortBag(); });
  UpdateDialogLevelBtn->onClick.AddListener([this] { SelectSortKey(UpdateDialogLevelBtnBg); });
  UpdateDialogTzBtn->onClick.AddListener([this] { SelectSortKey(UpdateDialogTzBtnBg); });
  UpdateDialogStarBtn->onClick.AddListener([this] { SelectSortKey(UpdateDialogStarBtnBg); });
}

// Does nothing while the page is unbound or InitBagTools has not yet added the list component.
void MainPanel::RedrawBagList() {
  if (ZhuangbeiList* list = zhuangbeiPanel ? zhuangbeiPanel->GetComponent<ZhuangbeiList>() : nullptr) list->UpdateUI();
}

// Up leads towards page 1. On page 1 the number stays 1 and the list is simply placed there again.
void MainPanel::BagPageUp() {
  zhuangbeiPage = std::max(zhuangbeiPage - 1, 1);
  MoveBagPage(*this);
}

void MainPanel::BagPageDown() {
  zhuangbeiPage = std::min(zhuangbeiPage + 1, kPages);
  MoveBagPage(*this);
}

// Closes the sort dialog first, as ShowUpdateDialog does with this one, so the two are not open
// together.
void MainPanel::ShowDeleteDialog() {
  UpdateDialog->SetActive(false);
  DeleteDialog->SetActive(true);
}

void MainPanel::ShowUpdateDialog() {
  DeleteDialog->SetActive(false);
  UpdateDialog->SetActive(true);
}

// The active highlight is the only record of the chosen sort key; SortBag reads it back from
// there.
void MainPanel::SelectSortKey(engine::GameObject* highlight) {
  for (engine::GameObject* each : {UpdateDialogLevelBtnBg, UpdateDialogTzBtnBg, UpdateDialogStarBtnBg})
    each->SetActive(each == highlight);
}

// Salvages every unlocked item of up to 7 stars. Worn items stay, so that no worn slot is left
// pointing at an item that is gone.
void MainPanel::SalvageBag() {
  MainData& d = Record();
  // Coins and experience start at 1 and gems at 0, so a bag with nothing to salvage still pays 1
  // coin and 1 experience.
  int64_t coin = 1, exp = 1, gem = 0;
  std::vector<ZhuangbeiData> kept;
  for (const ZhuangbeiData& item : d.zhuangbeiList) {
    if (item.isLock || item.star > kMaxSalvageStar || ZhuangbeiList::IsWorn(item.id)) {
      kept.push_back(item);
      continue;
    }
    int64_t level = item.level;
    // From 3 stars on, an item pays 6 coins a level instead of 2: at level 10 that is 60 against
    // 20.
    coin += 2 * level + (item.star >= 3 ? 4 * level : 0);
    exp += level;
    // Items of 4 stars and up give 1 gem, plus one for each full 30 of summed enchantment once the
    // sum passes 30: a sum of 30 gives 1 gem, 31 gives 2 and 95 gives 4.
    if (item.star >= 4) {
      int64_t enchant = 0;
      for (int v : item.fumo) enchant += v;
      gem += 1 + (enchant > 30 ? enchant / 30 : 0);
    }
  }
  // The items leave the record here and the reward enters it below; UpdateUIData comes after both,
  // so its save covers the whole exchange.
  d.zhuangbeiList = std::move(kept);
  RedrawBagList();
  TipMessage::Show("分解获得:金币+" + std::to_string(coin) + "经验+" + std::to_string(exp) + " 钻石+" +
                   std::to_string(gem));
  d.coin = SatAdd(d.coin, coin);
  d.gem = SatAdd(d.gem, gem);
  d.exp = SatAdd(d.exp, exp);
  UpdateUIData();
  DeleteDialog->SetActive(false);
}

// Sorts the record's own list in ascending order, lowest value first. Stars are the key when
// neither the level nor the tzType highlight is active. std::sort is not stable, so items with
// equal keys may change places.
void MainPanel::SortBag() {
  int ZhuangbeiData::*key = UpdateDialogLevelBtnBg->activeSelf() ? &ZhuangbeiData::level
                            : UpdateDialogTzBtnBg->activeSelf()  ? &ZhuangbeiData::tzType
                                                                 : &ZhuangbeiData::star;
  auto& bag = Record().zhuangbeiList;
  std::sort(bag.begin(), bag.end(), [key](const ZhuangbeiData& a, const ZhuangbeiData& b) { return a.*key < b.*key; });
  RedrawBagList();
  TipMessage::Show("整理完成");
  UpdateDialog->SetActive(false);
}

}  // namespace game
