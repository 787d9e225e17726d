// The run pickers: what a start spends and sets, where the run is fought, the
// refusals, the labels, and how every run ends back on the main dungeon's
// floor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/Map.hpp"
#include "game/battle/MonsterGenerator.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "support/HubFixture.hpp"
#include "game/screens/MapBtnPanel.hpp"
#include "game/screens/MjBtnPanel.hpp"
#include "game/screens/YiShouBtnPanel.hpp"

namespace {

using game::MainController;

// One run as its screen starts it.
struct RunCase {
  const char* button;  // on the hub
  const char* screen;
  // Counts from 1, as the item names on the screen do.
  int row;  // Item<row>
  // The mode number tells the kind of run: 0 to 4 are dungeons, 10 to 13 realms and 100 to 103
  // beasts. Subtracting 0, 10 or 100 gives the index into that kind's record fields. The main
  // dungeon is -1.
  int mode;
  // Not unique: modes 3 and 4 share a map, as do all realms and all beasts.
  const char* map;
  const char* title;      // story line
  const char* floorLine;  // the hub's floor label during the run
  // Names the two other kinds of run, so it is the same for all rows of one screen.
  const char* busyToast;
  // The values 1, 197 and 198 probe both ends of the monster numbering, which wraps at 198.
  int floor;  // main dungeon floor at the start
};

// The tests below pick rows by position: 0 to 4 are the dungeons, 5 to 8 the realms, 9 to 12 the
// beasts. Reordering or inserting a row changes what they test.
const RunCase kRuns[] = {
    {"MapBtn", "MapBtnPanel", 1, 0, "BossMap", "开启Boss副本", "Boss副本", "秘境异兽进行中", 1},
    {"MapBtn", "MapBtnPanel", 2, 1, "ExpMap", "开启经验副本", "经验副本", "秘境异兽进行中", 197},
    {"MapBtn", "MapBtnPanel", 3, 2, "CoinMap", "开启金币副本", "金币副本", "秘境异兽进行中", 198},
    {"MapBtn", "MapBtnPanel", 4, 3, "DiamondMap", "开启钻石副本", "钻石副本", "秘境异兽进行中", 1},
    {"MapBtn", "MapBtnPanel", 5, 4, "DiamondMap", "开启洗练副本", "洗练副本", "秘境异兽进行中", 197},
    {"mijingBtn", "MjBtnPanel", 1, 10, "MijingMap", "开启双生子秘境", "诡异秘境", "副本异兽进行中", 198},
    {"mijingBtn", "MjBtnPanel", 2, 11, "MijingMap", "开启大爆发秘境", "诡异秘境", "副本异兽进行中", 1},
    {"mijingBtn", "MjBtnPanel", 3, 12, "MijingMap", "开启飞鸟丛秘境", "诡异秘境", "副本异兽进行中", 197},
    {"mijingBtn", "MjBtnPanel", 4, 13, "MijingMap", "开启四罪恶秘境", "诡异秘境", "副本异兽进行中", 198},
    {"yishouBtn", "YiShouBtnPanel", 1, 100, "YSMap", "开启飞沁异兽", "压制异兽", "副本秘境进行中", 1},
    {"yishouBtn", "YiShouBtnPanel", 2, 101, "YSMap", "开启甲虫异兽", "压制异兽", "副本秘境进行中", 197},
    {"yishouBtn", "YiShouBtnPanel", 3, 102, "YSMap", "开启无天异兽", "压制异兽", "副本秘境进行中", 198},
    {"yishouBtn", "YiShouBtnPanel", 4, 103, "YSMap", "开启米奥异兽", "压制异兽", "副本秘境进行中", 1},
};

// The lower bound matters: the main dungeon's -1 must not count as a dungeon run.
bool IsDungeon(int mode) { return mode >= 0 && mode <= 4; }

// Every test goes through Reset, Choose and Confirm: Reset brings the game to a known idle state,
// Choose opens the question for a row, and Confirm answers it. Refusals are read from the toast
// and the record, because a click counts as ok even when the game turns the run down.
class RunScreensTest : public HubFixture {
 protected:
  static constexpr int kHomeFloor = 12;
  static constexpr int kPowerRow = 23;
  // Realm levels 1, 11, 12 and 30 add cooldowns of 10, 110, 120 and 120.
  static constexpr int kRealmLevels[4] = {1, 11, 12, 30};

  void SetUp() override {
    Boot([](game::MainData& d) {
      MidGame(d);
      // Written after MidGame so that this floor is the one that stands.
      d.gameLevel = kHomeFloor;
    });
    StartHub();
    game->Step(1);
  }
  // Back on the main floor, toasts gone, a fresh day's entries and no
  // cooldowns.
  void Reset(int floor) {
    // Leaves a run still going through the hub's own floor change, adding nothing to the floor. It
    // comes first, so that the values written below are not touched by the return.
    if (game::ModeNumber(MainController::Instance->mapNumber) != -1) hub()->GameLevelAdd(0, 0);
    game->Step(2);
    game::MainData& d = Record();
    d.gameLevel = floor;
    // Assigning with the present size keeps the number of entries and changes just their values.
    d.fb.assign(d.fb.size(), 3);
    d.mjTime.assign(d.mjTime.size(), 0);
    for (int r = 0; r < 4; ++r) d.mjLevel[r] = kRealmLevels[r];
    // Well above 0, because a beast without health is refused.
    d.yishouHp.assign(d.yishouHp.size(), 10'000'000);
    d.taskNumber.assign(d.taskNumber.size(), 0);
  }
  // Opens the screen from the hub and clicks the row; the question is shown.
  void Choose(const RunCase& c) {
    // A failed ASSERT ends this helper alone, not the test; callers therefore wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(game->Click(std::string("MainPanel/") + c.button).ok);
    game->Step(0.4);
    ASSERT_TRUE(game->Click(std::string(c.screen) + "/Item" + std::to_string(c.row)).ok);
  }
  // Reads the dialog object's own flag, so the screen has to exist when this is called.
  bool Asking(const RunCase& c) { return game->Find(std::string(c.screen) + "/Dialog")->activeSelf(); }
  // Hands back the click's result unchecked; whether the run really started has to be read from
  // mapNumber.
  engine::HostResult Confirm(const RunCase& c) { return game->Click(std::string(c.screen) + "/DialogYesBtn"); }
  void Start(const RunCase& c) {
    Choose(c);
    ASSERT_TRUE(Confirm(c).ok);
  }
  // The task counters but the combat power's row, which any refresh rewrites.
  static std::vector<int64_t> Counts() {
    // A copy, so a snapshot taken before a start stays as it was while the record moves on.
    std::vector<int64_t> counts(Record().taskNumber.begin(), Record().taskNumber.end());
    counts[kPowerRow] = 0;
    return counts;
  }
  std::string Toast() { return game->Text("TipMessage/TipText"); }
  // The active pooled map of that name, if any.
  static engine::GameObject* ActiveMap(const std::string& name) {
    for (auto& object : game::ObjectPool::Instance->pools)
      if (object && object->activeSelf() && object->name == name) return object.get();
    return nullptr;
  }
  static engine::GameObject* Hero() { return game::PlayerGenerator::Instance->player.get(); }
};

TEST_F(RunScreensTest, StartsSpendSetAndPlaceTheRunOrRefuseWhileAnotherRuns) {
  // Carried over from one case to the next, to check that a new run hides the map of the one
  // before.
  engine::Ref<engine::GameObject> lastMap;
  for (const RunCase& c : kRuns) {
    SCOPED_TRACE(c.mode);
    Reset(c.floor);
    game::MainData& d = Record();
    MainController& h = *MainController::Instance;
    // Copies, not references: they are compared with the live record after the refused confirm and
    // again after the accepted one.
    const std::vector<int32_t> fb = d.fb;
    const std::vector<float> cooldowns = d.mjTime;
    const auto tasks = Counts();
    ASSERT_NO_FATAL_FAILURE(Choose(c));
    ASSERT_TRUE(Asking(c));

    // Another run is in progress: the screen's own toast, nothing spent, the
    // question stays.
    const int other = IsDungeon(c.mode) ? 101 : c.mode < 100 ? 3 : 12;
    // Just the mode number is set; no run is started, so setting it back below is enough to be
    // idle again.
    h.mapNumber = game::GameMode{other};
    ASSERT_TRUE(Confirm(c).ok);
    EXPECT_EQ(Toast(), c.busyToast);
    EXPECT_EQ(game::ModeNumber(h.mapNumber), other);
    EXPECT_EQ(d.fb, fb);
    EXPECT_EQ(d.mjTime, cooldowns);
    EXPECT_EQ(Counts(), tasks);
    EXPECT_TRUE(engine::PanelManager::IsOpen(c.screen));
    EXPECT_TRUE(Asking(c));
    h.mapNumber = game::GameMode::MainDungeon;

    // Idle: the run starts.
    const float heroX = Hero()->transform().localPosition.x;
    // Answers the same question as the refused confirm, which shows that a refusal keeps the
    // choice.
    ASSERT_TRUE(Confirm(c).ok);
    EXPECT_EQ(game::ModeNumber(h.mapNumber), c.mode);
    EXPECT_FALSE(engine::PanelManager::IsOpen(c.screen));
    std::vector<int32_t> fbAfter = fb;
    auto tasksAfter = tasks;
    // Only dungeons spend an entry and count for tasks, in two rows each. Mode 2 takes fb[2] from
    // 3 to 2 and raises rows 5 and 17. For realms and beasts both lists must stay unchanged.
    if (IsDungeon(c.mode)) {
      fbAfter[c.mode] -= 1;
      tasksAfter[c.mode + 3] += 1;
      tasksAfter[c.mode + 15] += 1;
    }
    EXPECT_EQ(d.fb, fbAfter);
    EXPECT_EQ(Counts(), tasksAfter);
    std::vector<float> cooldownsAfter = cooldowns;
    // Only the realm's own slot changes: mode 11 at level 11 puts 110 into slot 1. Dungeons and
    // beasts leave all cooldowns alone.
    if (game::IsRealm(game::GameMode{c.mode}))
      cooldownsAfter[c.mode - 10] = static_cast<float>(game::MjBtnPanel::AddedCooldown(kRealmLevels[c.mode - 10]));
    EXPECT_EQ(d.mjTime, cooldownsAfter);

    engine::GameObject* map = ActiveMap(c.map);
    ASSERT_NE(map, nullptr);
    EXPECT_FLOAT_EQ(map->transform().localPosition.x, heroX);
    EXPECT_FLOAT_EQ(map->transform().localPosition.y, -60);
    // Runs in a row that share a map may get the same object back, which is then rightly active,
    // so the check applies to a different object alone.
    if (lastMap && lastMap.get() != map) {
      EXPECT_FALSE(lastMap->activeSelf()) << "the earlier run's map is hidden";
    }
    lastMap = map;
    // Run maps have their starting point at index 0, while the main dungeon's map is indexed by
    // floor.
    engine::GameObject* group = map->GetComponent<game::Map>()->playerPointList[0].get();
    EXPECT_FLOAT_EQ(Hero()->transform().position().x, group->transform().position().x);
    EXPECT_FLOAT_EQ(Hero()->transform().position().y, group->transform().position().y);

    game::MonsterGenerator& spawner = *game::MonsterGenerator::Instance;
    EXPECT_EQ(game::ModeNumber(spawner.mNumber), c.mode);
    EXPECT_TRUE(spawner.start);
    EXPECT_EQ(spawner.mapPoints.get(), group);
    // Floor 1 gives m1 and m2, 197 gives m197 and m198, and 198 wraps to m0 and m1.
    const int n = c.floor % 198;
    if (c.mode == 12) {
      // The bird realm fights its own kinds.
      for (const std::string& name : {spawner.monsterName1, spawner.monsterName2})
        EXPECT_TRUE(name == "m124" || name == "m125" || name == "m126") << name;
    } else {
      EXPECT_EQ(spawner.monsterName1, "m" + std::to_string(n));
      EXPECT_EQ(spawner.monsterName2, "m" + std::to_string(n + 1));
    }
    EXPECT_EQ(hub()->GameLevel->text, c.floorLine);
    // Gives the story line time to show the title before it is read.
    game->Step(2.2);
    EXPECT_EQ(hub()->storyText->text, c.title);
  }
}

TEST_F(RunScreensTest, RowsRefuseWithoutEntriesDuringCooldownAndAtNoHealth) {
  struct Refusal {
    RunCase run;
    void (*prepare)(game::MainData&);
    const char* toast;
  };
  // Each entry blocks one row at its edge: no entries left or a negative count, half a minute of
  // cooldown, and health at or below 0. The index written matches the run, as kRuns[12] is mode
  // 103 and so yishouHp[3].
  const Refusal refusals[] = {
      {kRuns[2], [](game::MainData& d) { d.fb[2] = 0; }, "副本次数不足"},
      {kRuns[4], [](game::MainData& d) { d.fb[4] = -1; }, "副本次数不足"},
      {kRuns[6], [](game::MainData& d) { d.mjTime[1] = 0.5f; }, "秘境CD中"},
      {kRuns[9], [](game::MainData& d) { d.yishouHp[0] = 0; }, "异兽明日刷新血量"},
      {kRuns[12], [](game::MainData& d) { d.yishouHp[3] = -5; }, "异兽明日刷新血量"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.toast);
    Reset(kHomeFloor);
    // Has to follow Reset, which would overwrite the blocking value.
    r.prepare(Record());
    // A run in progress does not change the row's own refusal.
    MainController::Instance->mapNumber = game::GameMode::ExpDungeon;
    // Taken after prepare, so it holds the blocked value and shows that the refusal spends
    // nothing.
    const std::vector<int32_t> fb = Record().fb;
    ASSERT_NO_FATAL_FAILURE(Choose(r.run));
    EXPECT_EQ(Toast(), r.toast);
    EXPECT_FALSE(Asking(r.run));
    EXPECT_EQ(Record().fb, fb);
    // A refused row leaves its screen open, and it would cover the hub button that the next case
    // clicks.
    engine::PanelManager::Close(r.run.screen);
    // The run was faked by its number alone; left in place, the next Reset would try to leave it.
    MainController::Instance->mapNumber = game::GameMode::MainDungeon;
  }
}

TEST_F(RunScreensTest, ARealmStaysRefusedUntilTheScreenOpensAgainAfterItsCooldown) {
  Reset(kHomeFloor);
  Record().mjTime[0] = 3;
  ASSERT_NO_FATAL_FAILURE(Choose(kRuns[5]));
  EXPECT_EQ(game->Text("MjBtnPanel/Item1Number"), "CD:3分钟");
  EXPECT_EQ(Toast(), "秘境CD中");
  // Clearing the cooldown under the open screen changes nothing yet: the row goes on refusing
  // until the screen is opened again.
  Record().mjTime[0] = 0;
  ASSERT_TRUE(game->Click("MjBtnPanel/Item1").ok);
  EXPECT_FALSE(Asking(kRuns[5]));
  engine::PanelManager::Close("MjBtnPanel");
  // Time for the refusal's toast to close before the hub is clicked again.
  game->Step(2);
  ASSERT_NO_FATAL_FAILURE(Choose(kRuns[5]));
  EXPECT_EQ(game->Text("MjBtnPanel/Item1Number"), "可进入");
  EXPECT_TRUE(Asking(kRuns[5]));
  EXPECT_EQ(game->Text("MjBtnPanel/DialogText"), "是否开启<color=#65DB8C>双生子秘境</color>挑战?");
}

TEST_F(RunScreensTest, ACancelledQuestionSpendsNothingAndTheNextRowReplacesTheChoice) {
  Reset(kHomeFloor);
  ASSERT_NO_FATAL_FAILURE(Choose(kRuns[0]));
  ASSERT_TRUE(game->Click("MapBtnPanel/DialogNoBtn").ok);
  EXPECT_FALSE(Asking(kRuns[0]));
  EXPECT_EQ(Record().fb[0], 3);
  // Row 4 is chosen and dismissed, so that a leftover choice would show when row 2 is confirmed
  // below.
  ASSERT_TRUE(game->Click("MapBtnPanel/Item4").ok);
  // The backdrop around the question.
  ASSERT_TRUE(game->Tap(40, 1880).ok);
  EXPECT_FALSE(Asking(kRuns[0]));
  ASSERT_TRUE(game->Click("MapBtnPanel/Item2").ok);
  EXPECT_EQ(game->Text("MapBtnPanel/DialogText"), "是否开启<color=#65DB8C>经验副本</color>挑战?");
  ASSERT_TRUE(Confirm(kRuns[1]).ok);
  EXPECT_EQ(game::ModeNumber(MainController::Instance->mapNumber), 1);
  // Just the second entry drops, from 3 to 2; neither the cancelled row 1 nor the dismissed row 4
  // has paid.
  EXPECT_EQ(Record().fb, (std::vector<int32_t>{3, 2, 3, 3, 3, 3}));
}

TEST_F(RunScreensTest, LabelsShowEntriesCooldownsLevelsAndBeastsInTenThousands) {
  Reset(kHomeFloor);
  game::MainData& d = Record();
  // The sixth entry belongs to none of the five rows; its 7 would stand out if a label read the
  // wrong index.
  d.fb = {3, 0, 1, 2, 3, 7};
  // Covers a whole number, a fraction, which is shown as 2.5, and a negative value, which counts
  // as ready.
  d.mjTime = {0, 10, 2.5f, -4, 0, 0};
  d.mjLevel = {1, 11, 12, 30, 1, 1};
  d.yishouHp[0] = 9'999;
  // Health below 10000 is shown as it is; from 10000 on it is divided by 10000 and cut, not
  // rounded: 99999999999 becomes 9999999w. The last values don't fit in 32 bits.
  d.yishouHp[1] = 10'000;
  d.yishouHp[2] = 25'000'000;
  d.yishouHp[3] = 99'999'999'999;
  // Cut in the same way: 1999999 shows as 199w, not 200w.
  d.yishouAdd[0] = 1'999'999;
  d.yishouAdd[3] = 30'000'000'000;
  // The damage needed is (level + 1) * 100w: 200w at level 1, 100w at level 0 and 30100w at level
  // 300.
  d.yishouLevel = {1, 0, 2, 300, 0, 0, 0, 0};
  ASSERT_TRUE(game->Click("MainPanel/MapBtn").ok);
  const char* dungeons[] = {"3次", "0次", "1次", "2次", "3次"};
  const char* dungeonNames[] = {"BOSS副本", "经验副本", "金币副本", "钻石副本", "洗练副本"};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(game->Text("MapBtnPanel/Item" + std::to_string(k + 1) + "Number"), dungeons[k]);
    EXPECT_EQ(game->Text("MapBtnPanel/Item" + std::to_string(k + 1) + "Text"), dungeonNames[k]);
  }
  engine::PanelManager::Close("MapBtnPanel");
  ASSERT_TRUE(game->Click("MainPanel/mijingBtn").ok);
  const char* cooldowns[] = {"可进入", "CD:10分钟", "CD:2.5分钟", "可进入"};
  const char* realms[] = {"双生子1层", "大爆发11层", "飞鸟丛12层", "四罪恶30层"};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(game->Text("MjBtnPanel/Item" + std::to_string(k + 1) + "Number"), cooldowns[k]);
    EXPECT_EQ(game->Text("MjBtnPanel/Item" + std::to_string(k + 1) + "Text"), realms[k]);
  }
  // Opening the screen writes to the record: the -4 set above has become 0.
  EXPECT_EQ(d.mjTime[3], 0) << "a cooldown run out is set to 0 when shown";
  engine::PanelManager::Close("MjBtnPanel");
  ASSERT_TRUE(game->Click("MainPanel/yishouBtn").ok);
  struct Beast {
    const char *hp, *damage, *level, *bonus;
  };
  const Beast beasts[] = {{"HP9999", "总伤害:199/200w", "Lv1", "下一级:防御1%"},
                          {"HP1w", "总伤害:0/100w", "Lv0", "下一级:攻击0%"},
                          {"HP2500w", "总伤害:0/300w", "Lv2", "下一级:血量2%"},
                          {"HP9999999w", "总伤害:3000000/30100w", "Lv300", "下一级:抗性300%"}};
  for (int k = 0; k < 4; ++k) {
    const std::string row = std::to_string(k + 1);
    EXPECT_EQ(game->Text("YiShouBtnPanel/Item" + row + "HP"), beasts[k].hp);
    EXPECT_EQ(game->Text("YiShouBtnPanel/Item" + row + "Text"), beasts[k].damage);
    EXPECT_EQ(game->Text("YiShouBtnPanel/Item" + row + "Number"), beasts[k].level);
    EXPECT_EQ(game->Text("YiShouBtnPanel/Message" + row + "Text"), beasts[k].bonus);
  }
}

// Each run ends its own way (boss killed, time up, beast sealed, hero fallen)
// and the hero is back on the main dungeon's floor it left, with a won realm
// one level higher.
TEST_F(RunScreensTest, EveryRunEndsBackOnTheMainFloor) {
  // Selects how the loop below forces the end, so that no test has to play a run to its natural
  // length.
  enum class End { Boss, Time, Sealed, Fallen };
  struct Ending {
    RunCase run;
    End end;
  };
  const Ending endings[] = {{kRuns[0], End::Boss},   {kRuns[1], End::Time},   {kRuns[2], End::Fallen},
                            {kRuns[3], End::Time},   {kRuns[4], End::Boss},   {kRuns[5], End::Time},
                            {kRuns[6], End::Time},   {kRuns[7], End::Time},   {kRuns[8], End::Time},
                            {kRuns[9], End::Sealed}, {kRuns[11], End::Sealed}};
  // The main dungeon's map, held by the hub; its starting points are indexed by floor.
  game::Map* home = hub()->data()->MapController.get();
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.run.mode);
    Reset(kHomeFloor);
    ASSERT_NO_FATAL_FAILURE(Start(e.run));
    game->Step(1);
    // Makes sure the run was still going after a second, so that what ends it is the step forced
    // below.
    ASSERT_EQ(game::ModeNumber(MainController::Instance->mapNumber), e.run.mode);
    game::MonsterGenerator& spawner = *game::MonsterGenerator::Instance;
    switch (e.end) {
      case End::Boss:
        // Moves the spawner's clock forward instead of waiting; the fight itself still has to be
        // won within the loop's time.
        spawner.actionTime = 250;
        break;  // the boss comes out and the hero kills it
      case End::Time:
        spawner.actionTime = 1000;
        break;
      case End::Sealed:
        // Beast modes start at 100, so mode 102 empties yishouHp[2].
        Record().yishouHp[e.run.mode - 100] = 0;
        break;
      case End::Fallen:
        Record().hp = 0;
        // The health was written straight into the record, so the bar is updated by hand.
        game::PlayerGenerator::Instance->playerController->UpdateBar();
        break;
    }
    // Up to 60 s in steps of one, stopping as soon as the mode is back at -1. The check after it
    // fails if the time ran out first.
    for (int s = 0; s < 60 && game::ModeNumber(MainController::Instance->mapNumber) != -1; ++s) game->Step(1);
    ASSERT_EQ(game::ModeNumber(MainController::Instance->mapNumber), -1);
    game->Step(0.5);
    EXPECT_EQ(Record().gameLevel, kHomeFloor);
    EXPECT_EQ(hub()->GameLevel->text, "地牢12层");
    engine::GameObject* group = home->playerPointList[kHomeFloor].get();
    // The hero may already be fighting again, for up to about a second and a half since the
    // return, so x gets a wide margin and y a narrow one.
    EXPECT_NEAR(Hero()->transform().position().y, group->transform().position().y, 1.5);
    EXPECT_NEAR(Hero()->transform().position().x, group->transform().position().x, 12);
    EXPECT_EQ(game::MonsterGenerator::Instance->mNumber, game::GameMode::MainDungeon);
    EXPECT_EQ(game::MonsterGenerator::Instance->monsterName1, "m12");
    if (game::IsRealm(game::GameMode{e.run.mode})) {
      // Reset restores the realm levels for each case, so the expected value is one above the
      // constant: mode 12 goes from 12 to 13.
      EXPECT_EQ(Record().mjLevel[e.run.mode - 10], kRealmLevels[e.run.mode - 10] + 1);
    }
  }
}

}  // namespace
