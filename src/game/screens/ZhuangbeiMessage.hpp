// The equipment detail screen: one item's name, kind, requirement, stats, stars, set and
// enchantments, with equip or unequip, lock, decompose, the set view, soul-stone refining and
// diamond enchanting. It edits the bag item in place.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/PanelData.hpp"
#include "game/core/ZhuangbeiData.hpp"
#include "game/ui/DialogScreen.hpp"

namespace engine {
class Image;
}

namespace game {

class JinengUsePanel;
class MainPanel;
class Player;
class ZhuangbeiList;

class ZhuangbeiMessageData : public engine::PanelData {
 public:
  engine::Ref<Player> playerController;
  engine::Ref<ZhuangbeiList> zhuangbeiPanel;
  engine::Ref<JinengUsePanel> jinengUsePanel;
  engine::Ref<engine::GameObject> iconObj;  // the bag entry's icon; none from a worn-slot cell
  std::string zb_id;                        // the item shown, by id: the bag may move in memory
  bool isAdd = false;                       // the item is worn

  // The bag item, or null once it is gone.
  ZhuangbeiData* zb_data() const;
};

class ZhuangbeiMessage : public DialogScreen<ZhuangbeiMessage, ZhuangbeiMessageData> {
 public:
  static constexpr const char* kName = "ZhuangbeiMessage";
  static constexpr int kStarIcons = 8;
  static constexpr int kStoneKinds = 6;
  static constexpr int kMaxStar = 10;
  static constexpr int kMaxLevel = 999;
  static constexpr int kFumoCap = 100;

  struct Yield {
    int coin = 0, exp = 0, gem = 0;
  };
  // What decomposing the item pays.
  static Yield DecomposeYield(const ZhuangbeiData& item);
  // The enchant price for the item's enchant total.
  static int FumoPrice(const ZhuangbeiData& item);
  // Which worn slot an item type goes into; -1 for types outside 0..10.
  static int WornSlot(int type);

  MainPanel* mainPanel = nullptr;
  bool canzb = false;
  int fumoGem = 0;

  // Refine state.
  int hsType = 0;
  int xilianNumber = 0;
  int xilianPoint = -1;  // pending stat change: slot, -1 for none
  int xilianValue = 0;
  int xilianType = 0;    // pending set of the last set roll
  bool xilianTypePending = false;

  // Controls.
  engine::Button* ZCloseBtn = nullptr;
  engine::Button* ZClosePanel = nullptr;
  engine::Text* ZText_Name = nullptr;
  engine::Text* ZTypeText = nullptr;
  engine::Text* ZNeedText = nullptr;
  engine::Text* ZShuxingText = nullptr;
  engine::Image* ZIcon = nullptr;
  engine::GameObject* Stars = nullptr;
  engine::GameObject* StarsContents = nullptr;
  engine::Button* ZLockBtn = nullptr;
  engine::GameObject* ZLockBtnClose = nullptr;
  engine::Button* YesBtn = nullptr;
  engine::Text* YesBtnName = nullptr;
  engine::Button* NoBtn = nullptr;
  ConfirmDialog dialog;
  engine::Button* ZSuitBg = nullptr;
  engine::Text* ZSuitText = nullptr;
  engine::GameObject* Suit = nullptr;
  engine::Text* SuitText = nullptr;
  engine::Button* SuitCloseBg = nullptr;
  engine::Button* XiLianBtn = nullptr;
  engine::GameObject* XiLian = nullptr;
  engine::Button* XiLianCloseBg = nullptr;
  std::array<engine::Button*, kStoneKinds> HS{};
  std::array<engine::Text*, kStoneKinds> HSText{};
  engine::GameObject* XiLianClick = nullptr;
  engine::Text* XiLianText = nullptr;
  engine::Text* XiLianMessageText = nullptr;
  engine::Button* XiLianStartBtn = nullptr;
  engine::Button* XiLianSaveBtn = nullptr;
  std::array<engine::Button*, 4> FumoBtn{};
  engine::GameObject* Fumo = nullptr;
  std::array<engine::GameObject*, 4> FumoYes{};
  std::array<engine::GameObject*, 4> FumoNo{};
  engine::Text* FumoText = nullptr;
  engine::Text* FumoMessageText = nullptr;
  engine::Button* FumoStartBtn = nullptr;
  engine::Button* FumoCloseBg = nullptr;

  void BindControls(engine::LayoutBinder& binder) override;

  bool Canzb(const std::string& need) const;
  void UpdateZBNames();
  void UpdateNeedText();
  void UpdateStar();
  void UpdateTzType();
  void UpdatePlayer();
  void ZhuangbeiDone();
  void ToggleLock();
  void AskDecompose();
  void Decompose();
  // The stat list: every non-zero stat with its value, one a line.
  std::string ShuxingList() const;

  // Refining and enchanting (ZhuangbeiMessageRefine.cpp).
  void InitXiLian();
  void SelectHs(int kind);
  void XiLianStart();
  void XiLianSave();
  void XiLianClose();
  void FumoUpdataData();
  void FumoStart();

 private:
  void Init() override;
  void Open() override;
  ZhuangbeiData* item() const;
  void WireControls();
  void WireRefineControls();
  void Unequip(ZhuangbeiData& item);
  void RollStat(ZhuangbeiData& item);
  void RollSet(ZhuangbeiData& item);
  void LowerNeed(ZhuangbeiData& item);
  void AddStar(ZhuangbeiData& item);
  void AddLevel(ZhuangbeiData& item);
  void NewLook(ZhuangbeiData& item);
  // Uses up one stone of that kind; the counts shown follow.
  void SpendStone(int kind);
  void ShowStones();
};

}  // namespace game
