// Start-up, the save, and the controller's small shared services.
#include "game/core/MainController.hpp"

#include <algorithm>

#include "engine/audio/Audio.hpp"
#include "engine/core/Time.hpp"
#include "engine/resources/Resources.hpp"
#include "game/core/JsonFileSystem.hpp"
#include "game/core/MainControllerRolls.hpp"
#include "game/screens/TipMessage.hpp"

namespace game {

namespace {
constexpr const char* kSaveFile = "mainData";
constexpr float kFirstClockWait = 18;
constexpr const char* kSavesFailToast = "存档失败 进度无法保存";
constexpr const char* kSavesWorkToast = "存档已恢复正常";
}  // namespace

void MainController::Awake() { Instance = this; }

void MainController::Update() {
  RunPotionTimers(engine::Time::deltaTime);
  TellSaveHealth();
}

void MainController::TellSaveHealth() {
  bool failing = JsonFileSystem::SavesFailing();
  if (failing == savesFailingTold_) return;
  savesFailingTold_ = failing;
  TipMessage::Show(failing ? kSavesFailToast : kSavesWorkToast);
}

void MainController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// No record is read before the save is loaded: the record's settings apply only after InitData.
void MainController::Start() {
  Instance = this;
  canvas = engine::GameObject::Find("UIRoot");
  CreateBattleField();
  engine::Audio::Current().PlayMusic("resources://Music/zhuye", true);
  InitData();
  ApplyRecordSettings();
  StartCoroutine(TimeListening(kFirstClockWait));
  mainData->showKey = mainData->level > 24;
  OpenFirstScreens();
}

// The pool, the hero's generator and the spawner start themselves once instantiated.
void MainController::CreateBattleField() {
  for (const char* name : {"ObjectPool", "PlayerGenerator", "MonsterGenerator"}) engine::Resources::Instantiate(name);
}

void MainController::ApplyRecordSettings() {
  engine::Time::targetFrameRate = mainData->zhenlv;
  engine::Audio::Current().SetEffectsOn(mainData->voiceValue);
  engine::Audio::Current().SetMusicOn(mainData->musicValue);
}

void MainController::InitData() {
  if (std::optional<MainData> saved = JsonFileSystem::LoadOrRecover(kSaveFile, &unreadableSaveKeptAt_)) {
    mainData = std::make_unique<MainData>(std::move(*saved));
    return;
  }
  NewGame();
}

// A new record: id = Unix seconds followed by five random digits; written at once.
void MainController::NewGame() {
  mainData = std::make_unique<MainData>();
  mainData->zhuangbeiList.clear();
  int r = rolls::Roll(10000, 99998);
  mainData->id = std::to_string(GetTimeStamp(engine::Clock::UtcNow())) + std::to_string(r);
  mainData->showKey = false;
  JsonFileSystem::SaveByJson(*mainData, kSaveFile);
}

void MainController::SaveData() {
  if (mainData) JsonFileSystem::SaveInBackground(*mainData, kSaveFile);
}

// The fraction of a second is cut off toward zero, also before 1970 (where flooring would give a second less).
int64_t MainController::GetTimeStamp(const engine::DateTime& date) {
  engine::DateTime whole = date;
  whole.millisecond = 0;
  int64_t seconds = engine::Clock::SecondsSinceEpoch(whole);
  return seconds < 0 && date.millisecond > 0 ? seconds + 1 : seconds;
}

void MainController::CloseShowMapExcept(engine::GameObject* map) {
  if (!shoMapList) shoMapList = std::make_unique<std::vector<engine::Ref<engine::GameObject>>>();
  engine::Ref<engine::GameObject> given(map);
  if (map && std::find(shoMapList->begin(), shoMapList->end(), given) == shoMapList->end())
    shoMapList->push_back(given);
  for (auto& recorded : *shoMapList)
    if (recorded && recorded.get() != map) recorded->SetActive(false);
}

}  // namespace game
