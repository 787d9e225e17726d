#include "game/ui/ModeStartPanel.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/LevelEnd.hpp"
#include "game/battle/Map.hpp"
#include "game/battle/MonsterGenerator.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

constexpr float kRunMapDepth = -60;  // run maps lie this far below the main dungeon's map

// The run map's first spawn-point group with its two spawn places, or null.
engine::GameObject* FirstGroup(engine::GameObject& map) {
  auto* component = map.GetComponent<Map>();
  if (!component || component->playerPointList.empty()) return nullptr;
  engine::GameObject* group = component->playerPointList[0].get();
  return group && group->transform().childCount() >= 2 ? group : nullptr;
}

}  // namespace

void ModeStartPanel::BindRunControls(engine::LayoutBinder& binder, int count) {
  BIND_CLOSE(binder, ZCloseBtn, ZClosePanel);
  rows.clear();
  for (int k = 1; k <= count; ++k) rows.push_back(binder.Get<engine::Button>("Item" + std::to_string(k)));
  dialog.Bind(binder);
  ItemText = BindRowLabels(binder, "Item", "Text");
  ItemNumber = BindRowLabels(binder, "Item", "Number");
}

std::vector<engine::Text*> ModeStartPanel::BindRowLabels(engine::LayoutBinder& binder, const std::string& prefix,
                                                         const std::string& suffix) {
  std::vector<engine::Text*> labels;
  for (size_t k = 1; k <= rows.size(); ++k)
    labels.push_back(binder.Get<engine::Text>(prefix + std::to_string(k) + suffix));
  return labels;
}

void ModeStartPanel::Init() {
  for (size_t k = 0; k < rows.size(); ++k) rows[k]->onClick.AddListener([this, k] { Choose(static_cast<int>(k)); });
  // A refused start leaves the question open, so the yes button does not go
  // through Wire's hide.
  dialog.DialogNoBtn->onClick.AddListener([this] { dialog.Hide(); });
  dialog.DialogCloseBg->onClick.AddListener([this] { dialog.Hide(); });
  dialog.DialogYesBtn->onClick.AddListener([this] { StartRun(); });
}

void ModeStartPanel::Ask(GameMode mode, std::string map, std::string title, const std::string& question) {
  mapNumber = mode;
  mapName = std::move(map);
  mapTitleName = std::move(title);
  dialog.Ask(question);
}

void ModeStartPanel::StartRun() {
  MainController& h = Controller();
  if (h.mapNumber != GameMode::MainDungeon) {
    TipMessage::Show(BusyToast());
    return;
  }
  // A floor still ending (its boss fell, or the hero did) ends first, so that only the run's own
  // end brings the hero back, to the floor it had won.
  if (LevelEnd::Pending()) LevelEnd::EndNow();
  h.mapNumber = mapNumber;
  Bookkeep();
  RunModeStart();
}

// From the main dungeon into the chosen run; the saving waits for the next
// refresh.
void ModeStartPanel::RunModeStart() {
  MainController& h = Controller();
  MainPanel* hub = h.mainPanel.get();
  ObjectPool* pool = ObjectPool::Instance;
  PlayerGenerator* heroes = PlayerGenerator::Instance;
  MonsterGenerator* spawner = MonsterGenerator::Instance;
  if (!hub || !pool || !heroes || !heroes->player || !spawner) {
    engine::Log::Error("{}: the battle field is not ready for a run", gameObject().name);
    h.mapNumber = GameMode::MainDungeon;
    return;
  }
  hub->SetStoryMenu(mapTitleName, 2);
  hub->UpdateGameLevel();
  engine::Audio::Current().PlayMusic("resources://Music/m3", true);
  dialog.Hide();
  pool->ClearAll("monsterPools");
  engine::GameObject* map = pool->GetObject(mapName, pool->pools, false);
  map->transform().localPosition = {heroes->player->transform().localPosition.x, kRunMapDepth, 0};
  map->SetActive(true);
  h.CloseShowMapExcept(map);
  engine::GameObject* group = FirstGroup(*map);
  if (!group) {
    // A broken run map must not strand the hero: back to the main dungeon's
    // floor.
    engine::Log::Error("{}: run map \"{}\" has no spawn-point group 0", gameObject().name, mapName);
    hub->GameLevelAdd(0, 0);
    CloseSelf();
    return;
  }
  heroes->mapPoints = group;
  heroes->Begin();
  const int n = h.mainData->gameLevel % 198;
  spawner->monsterName1 = "m" + std::to_string(n);
  spawner->monsterName2 = "m" + std::to_string(n + 1);
  spawner->mapPoints = group;
  spawner->Begin(0.2f, 0.4f, h.mapNumber);
  CloseSelf();
}

}  // namespace game
