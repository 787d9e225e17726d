#include "game/screens/MapBtnPanel.hpp"

#include <string>

#include "engine/ui/Text.hpp"
#include "game/core/MainController.hpp"
#include "game/core/TaskModel.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

const std::array<MapBtnPanel::Dungeon, MapBtnPanel::kDungeons> MapBtnPanel::kDungeonTable = {{
    {"BOSS副本", "BossMap", "是否开启<color=#65DB8C>Boss副本</color>挑战?", "开启Boss副本"},
    {"经验副本", "ExpMap", "是否开启<color=#65DB8C>经验副本</color>挑战?", "开启经验副本"},
    {"金币副本", "CoinMap", "是否开启<color=#65DB8C>金币副本</color>挑战?", "开启金币副本"},
    {"钻石副本", "DiamondMap", "是否开启<color=#65DB8C>钻石副本</color>挑战?", "开启钻石副本"},
    // The refine dungeon is fought on the diamond dungeon's map.
    {"洗练副本", "DiamondMap", "是否开启<color=#65DB8C>洗练副本</color>挑战?", "开启洗练副本"},
}};

void MapBtnPanel::Open() {
  for (int d = 0; d < kDungeons; ++d) {
    ItemNumber[d]->text = std::to_string(Record().fb[d]) + "次";
    ItemText[d]->text = kDungeonTable[d].label;
  }
}

void MapBtnPanel::Choose(int d) {
  if (Record().fb[d] <= 0) {
    TipMessage::Show("副本次数不足");
    return;
  }
  const Dungeon& dungeon = kDungeonTable[d];
  Ask(DungeonMode(d), dungeon.map, dungeon.title, dungeon.question);
}

void MapBtnPanel::Bookkeep() {
  MainData& d = Record();
  d.fb[DungeonIndex(mapNumber)] -= 1;
  // The entry row is computed from the dungeon's mode, so the refine dungeon's lands on the
  // coins-spent rows.
  const TaskRow entry = DungeonEntryRow(mapNumber);
  d.AddTask(entry, 1);
  d.AddTask(SideTwin(entry), 1);
}

}  // namespace game
