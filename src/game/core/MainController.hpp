// The one central component: starts the game, owns the save record and the state every subsystem shares.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/io/Clock.hpp"
#include "game/core/GameMode.hpp"
#include "game/core/MainData.hpp"

namespace engine {
class HttpRequest;
}

namespace game {

class MainPanel;
class ShopList;

class MainController : public engine::Component {
 public:
  static inline MainController* Instance = nullptr;

  engine::Ref<engine::GameObject> canvas;  // "UIRoot"
  engine::Ref<MainPanel> mainPanel;        // set by the hub screen on its first open
  engine::Ref<ShopList> shopPanel;         // set by the shop list when it starts
  std::unique_ptr<MainData> mainData;
  int64_t time = 0;        // local wall-clock seconds of the last clock reading
  int64_t time6 = 0;       // the same count for 06:00 of that reading's day
  float updateTime = 0;    // hours until the daily reset is due, as of the last reading
  GameMode mapNumber = GameMode::MainDungeon;  // the run mode
  float buffTime = 0;      // seconds of negative status on the hero
  int gongsu = 0, atk = 0, fangyu = 0, hp = 0, wuxing = 0, baoji = 0, kangxing = 0, hpAdd = 0, baoshang = 0,
      mingzhong = 0, shanbi = 0, liliang = 0, tizhi = 0, minjie = 0, zhihui = 0;
  bool zbActivate = false;  // weapon resonance
  int chuantou = 3;         // hits per projectile
  int newPower = 0;         // combat power
  int gongsu_zb = 0, atk_zb = 0, fangyu_zb = 0, hp_zb = 0, wuxing_zb = 0, baoji_zb = 0, kangxing_zb = 0,
      hpAdd_zb = 0, baoshang_zb = 0, mingzhong_zb = 0, shanbi_zb = 0, liliang_zb = 0, tizhi_zb = 0,
      minjie_zb = 0, zhihui_zb = 0;
  int gongsu_ys = 0, atk_ys = 0, fangyu_ys = 0, hp_ys = 0, wuxing_ys = 0, baoji_ys = 0, kangxing_ys = 0,
      hpAdd_ys = 0, baoshang_ys = 0, mingzhong_ys = 0, shanbi_ys = 0, liliang_ys = 0, tizhi_ys = 0,
      minjie_ys = 0, zhihui_ys = 0;
  int tz1 = 0, tz2 = 0, tz3 = 0, tz4 = 0, tz5 = 0, tz6 = 0, tz7 = 0, tz8 = 0, tz9 = 0, tz10 = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Start-up and the save.
  void InitData();
  void SaveData();
  // Whole seconds from 1970-01-01 00:00:00 to the date, both taken as plain calendar values.
  static int64_t GetTimeStamp(const engine::DateTime& date);
  engine::Vector3 WorldPointToUILocalPoint(engine::Vector3 world) const;
  // Records the screen and closes every other recorded one.
  void CloseShowPanelExcept(const std::string& panelName);
  // Closes every recorded screen but that one, recording nothing.
  void CloseShowPanels(const std::string& except = "");
  // Records the run map and hides every other recorded one.
  void CloseShowMapExcept(engine::GameObject* map);

  // Network clock and daily reset.
  engine::Routine TimeListening(float waitSeconds);
  engine::Routine GetWebTime();
  // A clock page's date text as a local time; nothing when it does not parse.
  static std::optional<engine::DateTime> FormattingGMT(const std::string& text);
  void UpdateOneDay(const engine::DateTime& localNow);
  // Logs a failed clock reading once, until a reading succeeds again.
  void ReportClockFailure(const std::string& error);

  // Gift codes: one signed request to the store platform's service, its answer granted.
  std::string characterId;  // the player id sent with the latest code
  std::string nonceStr;     // the fixed nonce, read from the settings at each redemption
  // Sends the code unless one is still being checked; the result arrives later as a toast and a refresh.
  void GetCDKey(const std::string& giftCode);
  engine::Routine StartRequest(std::string giftCode);
  // SHA-1 of the timestamp's decimal text followed by the nonce and the client id, as 40 hex digits.
  static std::string GetSign(int32_t timestamp, const std::string& nonce, const std::string& clientId);

  // Derived statistics, one level-up step and combat power.
  void UpdateRealData();

  // Item generation.
  std::string GetRandomWuqi(const std::string& key, int star, bool weaponsOnly);
  ZhuangbeiData& SetZhuangbeiData(ZhuangbeiData& item, int count, int low, int high);
  std::string GetRandomYaoshui(int number);

  // Loot drops, instant potions and spending.
  void DropItems(bool isBoss, engine::Vector3 position);
  void DropBoss(engine::Vector3 position);
  void DropMonster(engine::Vector3 position);
  void DropExp(engine::Vector3 position);
  void DropCoin(engine::Vector3 position);
  void DropGem(engine::Vector3 position);
  void DropHS(engine::Vector3 position);
  bool UseYaoshui(int kind);
  void RandomSkillBooks(int number);
  void UseCoin(int amount);
  void UseGem(int amount);
  void UseBook(int amount);

 private:
  void CreateBattleField();
  void ApplyRecordSettings();
  void OpenFirstScreens();
  void NewGame();
  void RunDailyReset();
  // Tells the player once when saves start failing and once when they work again.
  void TellSaveHealth();

  void LevelUp();
  void OpenRatingPrompt();
  void RaiseProgressions();
  void ResetStatistics();
  struct WornWeapons {
    int mainWeapon = 0;  // type 1..4 of the worn main weapon, 0 for none
    int offHand = -1;    // type 0, 5 or 6 of the worn off-hand piece, -1 for none
  };
  WornWeapons SumEquipment();
  void ApplyPotions();
  // Runs the timed potions down, whatever screen or tab is shown.
  void RunPotionTimers(float seconds);
  void ApplyBaseValues();
  void ApplySetBonuses();
  void ApplyTalents(int mainWeapon, int offHand);
  void ApplyPet();
  void ApplyHandbookBeastsAndBlessing();
  void ComputePower();

  void DropSixBoss(engine::Vector3 position);
  void PlaceDrop(const std::string& key, engine::Vector3 position);

  std::unique_ptr<std::vector<std::string>> showPanelList;
  std::unique_ptr<std::vector<engine::Ref<engine::GameObject>>> shoMapList;
  std::shared_ptr<engine::HttpRequest> clockRequest_;  // the reading in flight, if any
  bool clockUnreachable_ = false;                      // the last reading failed and was told
  bool savesFailingTold_ = false;                      // the player was told that saves fail
  std::filesystem::path unreadableSaveKeptAt_;        // where an unreadable save went, to tell on the title
  std::shared_ptr<engine::HttpRequest> giftRequest_;   // the gift code being checked, if any
};

}  // namespace game
