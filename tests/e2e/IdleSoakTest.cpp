#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/core/MainController.hpp"
#include "game/core/MainData.hpp"
#include "game/ui/ZhuangbeiList.hpp"
#include "game/ui/ZhuangbeiListEntry.hpp"
#include "support/GameHarness.hpp"

namespace {

using game::MainController;

// An idle game never stalls: a new game with the starter sword is left to fight for an hour of
// game time, once hands-off and once by a player who spends the attribute points and equips the
// drops now and then; over the last quarter of the hour the hero still kills and gains experience.
class IdleSoakTest : public ::testing::TestWithParam<std::tuple<uint64_t, bool>> {
 protected:
  struct Progress {
    int64_t kills = 0;
    int64_t experience = 0;  // level and experience in one growing number
    int floor = 0;
  };

  IdleSoakTest() : game(Options()) {}
  static test::GameHarness::Options Options() {
    test::GameHarness::Options options;
    options.seed = std::get<0>(GetParam());
    return options;
  }
  game::MainData& Data() { return *MainController::Instance->mainData; }
  void Click(std::string_view path) {
    auto result = game.Click(path);
    ASSERT_TRUE(result.ok) << path << ": " << result.error;
    game.Step(0.6);  // past a dialog's pop-in
  }
  void StartWithTheSword() {
    game.Step(1);
    ASSERT_NE(MainController::Instance, nullptr);
    Click("StartPanel/StartBtn");
    Click("WeaponPanel/D3");
    Click("WeaponPanel/ZEnterBtn");
    Click("MainPanel/zhuangbeiPanel/UIGood_3_1");
    Click("ZhuangbeiMessage/YesBtn");
    ASSERT_FALSE(Data().zhuangbeiAdd[0].empty()) << "the starter sword is worn";
  }
  // Strength and constitution in turn, while points are left.
  void SpendPoints() {
    Click("MainPanel/shuxingBtn");
    for (int i = 0; Data().shuxing > 0 && i < 100; ++i) Click(i % 2 ? "MainPanel/tzBtn" : "MainPanel/llBtn");
  }
  // Every new item of the bag's page is opened and worn, as a player trying out each drop does.
  void EquipDrops() {
    Click("MainPanel/zhuangbeiBtn");
    std::vector<engine::Ref<engine::GameObject>> fresh;
    engine::GameObject* list = game.Find("MainPanel/zhuangbeiPanel");
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->transform().childCount(); ++i) {
      engine::GameObject& entry = list->transform().GetChild(i)->gameObject();
      const auto* zb = entry.GetComponent<game::ZB>();
      const game::ZhuangbeiData* item = zb ? zb->zb_data() : nullptr;
      if (item && item->isNew && !game::ZhuangbeiList::IsWorn(item->id)) fresh.emplace_back(&entry);
    }
    for (auto& entry : fresh) {
      if (!entry) continue;
      ASSERT_TRUE(entry->GetComponent<engine::Button>()->Click());
      game.Step(0.6);
      if (game.Text("ZhuangbeiMessage/YesBtnName") == "装备") Click("ZhuangbeiMessage/YesBtn");
    }
  }
  Progress Now() {
    const game::MainData& d = Data();
    Progress p;
    p.kills = int64_t{d.taskNumber[13]} + d.taskNumber[14];
    p.experience = int64_t{d.level} * 1'000'000'000 + d.exp;
    p.floor = d.gameLevel;
    return p;
  }

  test::GameHarness game;
};

TEST_P(IdleSoakTest, KillsAndExperienceStillGrowInTheLastQuarterOfAnHour) {
  const bool spends = std::get<1>(GetParam());
  StartWithTheSword();
  Progress at45;
  for (int minute = 1; minute <= 60; ++minute) {
    game.Step(60);
    if (spends && minute % 3 == 0) {
      SpendPoints();
      EquipDrops();
    }
    if (minute == 45) at45 = Now();
  }
  const Progress at60 = Now();
  std::cout << "seed " << std::get<0>(GetParam()) << (spends ? " spending" : " hands-off") << ": floor "
            << at45.floor << " at minute 45, " << at60.floor << " at minute 60\n";
  EXPECT_GT(at60.kills, at45.kills) << "the hero still kills";
  EXPECT_GT(at60.experience, at45.experience) << "the hero still gains experience";
}

INSTANTIATE_TEST_SUITE_P(Seeds, IdleSoakTest,
                         ::testing::Combine(::testing::Range<uint64_t>(1, 9), ::testing::Bool()),
                         [](const auto& info) {
                           return "seed" + std::to_string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "Spending" : "HandsOff");
                         });

}  // namespace
