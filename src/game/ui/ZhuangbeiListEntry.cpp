/*
 * Runs one pooled bag entry, which may show a different item after each redraw. The list sets
 * zb_id, and the item is looked up by that id each time it is needed. SetUp runs once per entry:
 * it finds the children, fills the skill and hero side for a worn item and wires the click. A
 * click clears the new mark, moves the highlight and opens the detail screen.
 */
#include "game/ui/GameRecord.hpp"
#include "game/ui/ZhuangbeiListEntry.hpp"

#include <memory>

#include "engine/ui/Button.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/Player.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/core/MainController.hpp"
#include "game/ui/JinengUsePanel.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/ui/ZhuangbeiList.hpp"
#include "game/screens/ZhuangbeiMessage.hpp"

namespace game {

namespace {

engine::GameObject* Child(engine::GameObject& entry, std::string_view name) {
  engine::Transform* t = entry.transform().Find(name);
  return t ? &t->gameObject() : nullptr;
}

}  // namespace

// Null when the bag no longer holds the id, so callers test the result.
ZhuangbeiData* ZB::zb_data() const { return ZhuangbeiList::FindItem(zb_id); }

void ZB::OnEnable() {
  if (!setUp_) SetUp();
}

void ZB::SetUp() {
  setUp_ = true;
  nofify = Child(gameObject(), "Nofify");
  icon = Child(gameObject(), "Icon");
  engine::GameObject* text = Child(gameObject(), "Text");
  levelText = text ? text->GetComponent<engine::Text>() : nullptr;
  clickBtn = gameObject().GetComponent<engine::Button>();
  UpdateLabel();
  // Without a controller or hub both panels stay null, and the uses below test for that.
  MainPanel* hub = HasController() ? Controller().mainPanel.get() : nullptr;
  if (hub && hub->zhuangbeiPanel) zhuangbeiPanel = hub->zhuangbeiPanel->GetComponent<ZhuangbeiList>();
  if (hub && hub->jinengUsePanel) jinengUsePanel = hub->jinengUsePanel->GetComponent<JinengUsePanel>();
  // FindItem gives null without a controller, so Record() is reached only when there is one.
  if (const ZhuangbeiData* item = zb_data()) {
    const auto& worn = Record().zhuangbeiAdd;
    // The index in zhuangbeiAdd is the slot, and the panel gets this entry's icon for it.
    for (int k = 0; k < static_cast<int>(worn.size()); ++k)
      if (worn[k] == item->id && jinengUsePanel) jinengUsePanel->UpdateUI(k, icon);
    DressWorn();
  }
  if (clickBtn) clickBtn->onClick.AddListener([this] { OnClick(); });
}

// At a start of the game the bag is first shown before the first floor brings the hero in, so
// a worn item whose hero is not there yet dresses it on the next frame.
void ZB::DressWorn() {
  // Looked up afresh, since on the deferred call the entry may show another item or the item may
  // have been taken off.
  const ZhuangbeiData* item = zb_data();
  if (!item || !ZhuangbeiList::IsWorn(item->id)) return;
  Player* player = PlayerGenerator::Instance ? PlayerGenerator::Instance->playerController.get() : nullptr;
  if (player) {
    Dress(*player, *item);
  } else if (!dressLater_) {
    // Set before the deferred call, so a hero still absent then does not lead to another try.
    dressLater_ = true;
    Invoke(0, [this] { DressWorn(); });
  }
}

void ZB::UpdateLabel() {
  const ZhuangbeiData* item = zb_data();
  if (!levelText || !item) return;
  levelText->text = item->isNew ? "新" : "Lv" + std::to_string(item->level);
}

void ZB::OnClick() {
  ZhuangbeiData* item = zb_data();
  if (!item) return;
  if (nofify) nofify->SetActive(ZhuangbeiList::IsWorn(item->id));
  // Writes into the bag's own item, and comes before UpdateLabel so that "新" gives way to the
  // level.
  item->isNew = false;
  UpdateLabel();
  if (zhuangbeiPanel) zhuangbeiPanel->Select(gameObject());
  auto data = std::make_shared<ZhuangbeiMessageData>();
  // With no generator the screen gets the default playerController.
  if (PlayerGenerator::Instance) data->playerController = PlayerGenerator::Instance->playerController;
  data->zhuangbeiPanel = zhuangbeiPanel;
  data->jinengUsePanel = jinengUsePanel;
  data->iconObj = icon;
  // The screen gets the id, not the pointer, which a change to the bag could leave dangling.
  data->zb_id = item->id;
  data->isAdd = ZhuangbeiList::IsWorn(item->id);
  engine::PanelManager::Open<ZhuangbeiMessage>(data);
}

void ZB::Dress(Player& player, const ZhuangbeiData& item) {
  std::string look = item.name;
  // Only a leading "Good" is swapped, its 4 letters for "Weapon": "Good3" becomes "Weapon3", while
  // other names pass unchanged.
  if (look.rfind("Good", 0) == 0) look.replace(0, 4, "Weapon");
  // Type 0 goes to the left hand and 1 to 4 to the right. Types 0 to 6 pass the star on; 7 to 10
  // change by look alone.
  switch (item.type) {
    case 0: player.ChangeWeaponLeft(look, item.star); break;
    case 1: case 2: case 3: case 4: player.ChangeWeaponRight(look, item.star); break;
    case 5: player.ChangeShieldLeft(look, item.star); break;
    case 6: player.ChangeArmorBody(look, item.star); break;
    case 7: player.ChangeCloth(look); break;
    case 8: player.ChangeHair(look); break;
    case 9: player.ChangeLeg(look); break;
    case 10: player.ChangeCloak(look); break;
    default: break;
  }
}

}  // namespace game
