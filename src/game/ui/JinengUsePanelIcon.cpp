/*
 * Runs a single effect icon. CDBegin gives it its number, name and total time; Update then reads
 * the time left from the record to set the mask, and deactivates the icon once its potion has run
 * out. Numbers 25 to 28 skip that countdown, and the tap text of the two timed ones reads the
 * seconds straight from the record or the controller.
 */
#include "game/ui/GameRecord.hpp"
#include "game/ui/JinengUsePanelIcon.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/GameConstants.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/screens/TipMessage.hpp"

namespace game {

namespace {

bool IsStanding(int number) { return number >= ysBtn::kSpeedUp && number <= ysBtn::kNegative; }

// The cast drops the fraction, so 12.9 is shown as 12.
std::string Seconds(float seconds) { return std::to_string(static_cast<int64_t>(seconds)) + "秒"; }

}  // namespace

void ysBtn::Awake() {
  cdBtn = gameObject().GetComponent<engine::Button>();
  if (cdBtn) cdBtn->onClick.AddListener([this] { TipMessage::Show(TapText()); });
}

void ysBtn::CDBegin(float time, int number) {
  // Tests the stored number, not the argument: the first call for icon 27 passes and sets up name
  // and mask, later ones end here.
  if (IsStanding(ys_number)) {
    if (cdImage) cdImage->gameObject().SetActive(false);
    return;
  }
  if (number < 0 || number >= static_cast<int>(GameConstants::yaoshuiNames.size())) return;
  ys_number = number;
  name = std::string(GameConstants::yaoshuiNames[number]);
  // A potion that ran out while the strip was hidden starts afresh, not on top of its old total.
  if (yscd == 0 || !PotionLeft()) {
    yscd = time;
    cdTime = 1;
  } else {
    yscd += time;
  }
  if (!cdImage)
    if (engine::Transform* mask = transform().Find("cdImage")) cdImage = mask->gameObject().GetComponent<engine::Image>();
  if (!cdImage) return;
  cdImage->gameObject().SetActive(true);
  cdImage->fillAmount = 1 / yscd;
  cdUpdate = true;
}

// The controller runs the potion's time down; the icon only shows what is left of it.
void ysBtn::Update() {
  if (IsStanding(ys_number)) return;
  const std::optional<float> left = PotionLeft();
  if (!left) {
    // PotionLeft also returns nothing when there is no controller; the icon then keeps its state
    // and is not ended.
    if (HasController()) EndCountdown();
    return;
  }
  if (!cdUpdate || !cdImage) return;
  // With yscd 90 and 60 left, cdTime becomes 30 and the fill about 0.67; TapText gets the 60 back
  // as yscd - cdTime.
  cdTime = yscd - *left;
  cdImage->fillAmount = *left / yscd;
}

std::optional<float> ysBtn::PotionLeft() const {
  if (!HasController() || ys_number < 0 || ys_number >= kPotionKinds) return std::nullopt;
  const std::vector<float>& times = Record().ysTime;
  // The negated comparison counts NaN as not running too.
  if (ys_number >= static_cast<int>(times.size()) || !(times[ys_number] > 0)) return std::nullopt;
  return times[ys_number];
}

void ysBtn::EndCountdown() {
  cdUpdate = false;
  // Zero makes the next CDBegin set a new total and not add to this one.
  yscd = 0;
  gameObject().SetActive(false);
}

std::string ysBtn::TapText() const {
  switch (ys_number) {
    case kSpeedUp: return name + (HasController() ? Seconds(Record().addSpeedTime) : "");
    case kAdFree:
    case kResonance: return name;
    case kNegative: return name + (HasController() ? Seconds(Controller().buffTime) : "");
    default: return name + "剩余时间" + Seconds(yscd - cdTime);
  }
}

}  // namespace game
