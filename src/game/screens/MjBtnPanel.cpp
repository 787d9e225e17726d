/*
 * Shows the realms' cooldowns and levels, asks before a run and adds the cooldown in Bookkeep. The
 * label text written by Open doubles as the state Choose tests, so changing its wording elsewhere
 * would lock a realm.
 */
#include "game/screens/MjBtnPanel.hpp"

#include <charconv>

#include "engine/ui/Text.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

const std::array<MjBtnPanel::Realm, MjBtnPanel::kRealms> MjBtnPanel::kRealmTable = {{
    {"双生子", "是否开启<color=#65DB8C>双生子秘境</color>挑战?", "开启双生子秘境"},
    {"大爆发", "是否开启<color=#65DB8C>大爆发秘境</color>挑战?", "开启大爆发秘境"},
    {"飞鸟丛", "是否开启<color=#65DB8C>飞鸟丛秘境</color>挑战?", "开启飞鸟丛秘境"},
    {"四罪恶", "是否开启<color=#65DB8C>四罪恶秘境</color>挑战?", "开启四罪恶秘境"},
}};

std::string MjBtnPanel::CooldownLabel(float cooldown) {
  // Written as a negation so that NaN counts as enterable along with zero and negative values.
  if (!(cooldown > 0)) return kEnterable;
  char digits[32];
  // Gives the shortest exact form: 12.5 becomes "CD:12.5分钟" and 30 becomes "CD:30分钟".
  auto end = std::to_chars(digits, digits + sizeof digits, cooldown).ptr;
  return "CD:" + std::string(digits, end) + "分钟";
}

// The labels are a snapshot: enterability is read from them until the next
// open.
void MjBtnPanel::Open() {
  MainData& d = Record();
  for (int r = 0; r < kRealms; ++r) {
    ItemNumber[r]->text = CooldownLabel(d.mjTime[r]);
    // Clears a negative remainder; otherwise -3 would turn an added 30 into 27.
    if (!(d.mjTime[r] > 0)) d.mjTime[r] = 0;
  }
  for (int r = 0; r < kRealms; ++r) ItemText[r]->text = kRealmTable[r].name + std::to_string(d.mjLevel[r]) + "层";
}

void MjBtnPanel::Choose(int r) {
  if (ItemNumber[r]->text != kEnterable) {
    TipMessage::Show("秘境CD中");
    return;
  }
  Ask(RealmMode(r), "MijingMap", kRealmTable[r].title, kRealmTable[r].question);
}

void MjBtnPanel::Bookkeep() {
  MainData& d = Record();
  const int r = RealmIndex(mapNumber);
  d.mjTime[r] += static_cast<float>(AddedCooldown(d.mjLevel[r]));
}

}  // namespace game
