/*
 * Ties the children of "contents" by their names to worn slots and effects, then each frame
 * carries the state of the record and the controller over to the icons of effects 25 to 28. SetUp
 * runs once, from OnEnable or UpdateUI, whichever comes first, and collects the pointers that
 * Update and EffectIcon work on. Worn-item cells change through UpdateUI, and a press on one looks
 * its item up afresh in the record.
 */
#include "game/ui/JinengUsePanel.hpp"

#include <memory>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UI.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/content/SpriteName.hpp"
#include "game/core/MainController.hpp"
#include "game/ui/JinengUsePanelIcon.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/ui/ZhuangbeiList.hpp"
#include "game/screens/ZhuangbeiMessage.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

// A length for effects without a countdown, so large that the first mask fill in CDBegin, 1 /
// yscd, is practically zero.
constexpr float kStanding = 100'000'000;

// A plain copy of an item icon: its picture, without behaviour.
void CopyIcon(const engine::GameObject& from, engine::Transform& cell) {
  engine::GameObject* copy = engine::UI::NewObject(from.name, &cell);
  auto* rect = dynamic_cast<engine::RectTransform*>(&copy->transform());
  copy->transform().localScale = {1, 1, 1};
  copy->transform().localPosition = {0, 0, 0};
  if (rect) rect->SetSize({JinengUsePanel::kIconSize, JinengUsePanel::kIconSize});
  auto* image = copy->AddComponent<engine::Image>();
  if (const auto* source = from.GetComponent<engine::Image>()) {
    image->sprite = source->sprite;
    image->color = source->color;
    image->preserveAspect = source->preserveAspect;
  }
  image->raycastTarget = false;
}

}  // namespace

void JinengUsePanel::OnEnable() {
  // UpdateUI may already have set the strip up; a second run would list the children twice and add
  // second listeners.
  if (!setUp_) SetUp();
}

void JinengUsePanel::SetUp() {
  setUp_ = true;
  engine::Transform* list = transform().Find("contents");
  if (!list || !HasController()) {
    engine::Log::Error("worn-slot strip: no \"contents\"");
    return;
  }
  content = &list->gameObject();
  // UpdateUI hides a cell by its index in this list but fills it by its name, so "item0" has to be
  // child 0, "item1" child 1 and so on.
  for (engine::Transform* child : list->children()) contentItems.push_back(&child->gameObject());
  for (engine::GameObject* child : contentItems) {
    const std::string& name = child->name;
    // A child "item3" opens worn slot 3 and a child "27" is effect 27; a child whose name gives no
    // number is left unwired.
    if (name.find("item") != std::string::npos) {
      std::optional<int> slot = SpriteName::PrefixedNumber(name, "item");
      if (auto* button = child->GetComponent<engine::Button>(); button && slot)
        button->onClick.AddListener([this, k = *slot] { OpenWornItem(k); });
    } else if (std::optional<int> n = SpriteName::Number(name)) {
      SetUpEffect(*child, *n);
    }
  }
}

void JinengUsePanel::SetUpEffect(engine::GameObject& icon, int number) {
  MainData& d = Record();
  const MainController& c = Controller();
  auto start = [&icon, number](float time) {
    icon.SetActive(true);
    if (auto* ys = icon.GetComponent<ysBtn>()) ys->CDBegin(time, number);
  };
  // Timed effects keep their countdown component for Update; standing ones show while they hold.
  auto timed = [&](engine::GameObject*& item, ysBtn*& ys, float seconds) {
    item = &icon;
    if (seconds > 0) {
      ys = icon.GetComponent<ysBtn>();
      start(seconds);
    } else {
      icon.SetActive(false);
    }
  };
  auto standing = [&](engine::GameObject*& item, bool on) {
    item = &icon;
    if (on) start(kStanding);
    else icon.SetActive(false);
  };
  switch (number) {
    case ysBtn::kSpeedUp: timed(item25, item25_ys, d.addSpeedTime); break;
    case ysBtn::kAdFree: standing(item26, d.adFree); break;
    case ysBtn::kResonance: standing(item27, c.zbActivate); break;
    case ysBtn::kNegative: timed(item28, item28_ys, c.buffTime); break;
    default:
      // Potions get no item pointer, because Update does not follow them: once started, the icon
      // shows and ends its own countdown.
      if (number < ysBtn::kPotionKinds && d.ysTime[number] > 0) start(d.ysTime[number]);
  }
}

void JinengUsePanel::Update() {
  if (!setUp_ || !HasController()) return;
  const MainController& c = Controller();
  FollowTimedEffect(item25, item25_ys, c.mainData->addSpeedTime, ysBtn::kSpeedUp);
  // With false as the last argument, an ad-free flag that turns off leaves the icon as it is,
  // while the resonance icon is hidden as soon as zbActivate is false.
  FollowStandingEffect(item26, c.mainData->adFree, ysBtn::kAdFree, false);
  FollowStandingEffect(item27, c.zbActivate, ysBtn::kResonance, true);
  FollowTimedEffect(item28, item28_ys, c.buffTime, ysBtn::kNegative);
}

void JinengUsePanel::FollowTimedEffect(engine::GameObject* icon, ysBtn*& ys, float seconds, int number) {
  if (!icon) return;
  if (seconds <= 0) {
    icon->SetActive(false);
    return;
  }
  icon->SetActive(true);
  // SetUpEffect leaves this pointer null when the effect was off at set-up, so it is looked up
  // when the effect first runs.
  if (!ys) ys = icon->GetComponent<ysBtn>();
  // Calling this every frame does not add the seconds up: once the icon carries number 25 or 28,
  // CDBegin only hides the mask and returns.
  if (ys) ys->CDBegin(seconds, number);
}

void JinengUsePanel::FollowStandingEffect(engine::GameObject* icon, bool on, int number, bool hideWhenOff) {
  if (!icon) return;
  if (!on) {
    if (hideWhenOff) icon->SetActive(false);
    return;
  }
  // An icon already showing is left alone, so CDBegin runs once per appearance and not per frame.
  if (icon->activeSelf()) return;
  icon->SetActive(true);
  if (auto* ys = icon->GetComponent<ysBtn>()) ys->CDBegin(kStanding, number);
}

void JinengUsePanel::UpdateUI(int number, engine::GameObject* iconObj) {
  if (!setUp_) SetUp();
  if (!iconObj) {
    if (number >= 0 && number < static_cast<int>(contentItems.size())) contentItems[number]->SetActive(false);
    return;
  }
  engine::Transform* cell = content ? content->transform().Find("item" + std::to_string(number)) : nullptr;
  if (!cell) return;
  // The cell's first child is taken to be the picture from the last call and is removed, so
  // pictures do not pile up; a cell must hold no other child in that place.
  if (cell->childCount() > 0) engine::Destroy(&cell->GetChild(0)->gameObject());
  CopyIcon(*iconObj, *cell);
  cell->gameObject().SetActive(true);
}

// Compares whole names, so 2 does not find "25". It searches only what SetUp has collected, and
// before that the result is null.
ysBtn* JinengUsePanel::EffectIcon(int number) const {
  for (engine::GameObject* item : contentItems)
    if (item->name == std::to_string(number)) return item->GetComponent<ysBtn>();
  return nullptr;
}

// A slot out of range, or one whose id finds no item, opens nothing. The hero's controller and the
// item list are passed on only if they exist; the detail screen opens without them too.
void JinengUsePanel::OpenWornItem(int slot) {
  const auto& worn = Record().zhuangbeiAdd;
  if (slot < 0 || slot >= static_cast<int>(worn.size())) return;
  ZhuangbeiData* item = ZhuangbeiList::FindItem(worn[slot]);
  if (!item) return;
  MainPanel* hub = Controller().mainPanel.get();
  auto data = std::make_shared<ZhuangbeiMessageData>();
  if (PlayerGenerator::Instance) data->playerController = PlayerGenerator::Instance->playerController;
  if (hub && hub->zhuangbeiPanel) data->zhuangbeiPanel = hub->zhuangbeiPanel->GetComponent<ZhuangbeiList>();
  data->jinengUsePanel = this;
  data->zb_id = item->id;
  data->isAdd = true;
  engine::PanelManager::Open<ZhuangbeiMessage>(data);
}

}  // namespace game
