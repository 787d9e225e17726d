// A saved game through the executable: the floor-info dialog's video moves the floor, a skipped
// video pays nothing, and the attribute reset's video resets every point; the save holds it all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/MainData.hpp"
#include "support/SavedGameRun.hpp"

namespace {

constexpr int kFloor = 12;
constexpr int kLevel = 10;

class WatchAdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(run_.ok());
    game::MainData d;
    // The fixture never sets guanggaoNumber, so the ad count the test checks later starts from the
    // default in MainData.
    d.guideType = 1;
    d.gameLevel = kFloor;
    d.level = kLevel;
    // These five numbers add up to 3 + 20 + 10 + 5 + 2 = 40, while the reset is expected to give
    // 10 * 5 + 20 = 70. A reset that merely handed the points back would therefore fail the test.
    d.shuxing = 3;
    d.ll = 20;
    d.tz = 10;
    d.mj = 5;
    d.zh = 2;
    ASSERT_TRUE(run_.Place(d));
  }
  // Runs the game headless on the saved game; returns what it printed, line by line.
  std::vector<std::string> Play(const std::string& script) { return run_.Play(script, 5); }
  game::MainData Saved() { return run_.Saved(); }

  test::SavedGameRun run_{"idle-ads"};
};

TEST_F(WatchAdTest, VideosMoveTheFloorAndResetTheAttributesAndASkippedOnePaysNothing) {
  const std::string deeper = "地牢" + std::to_string(kFloor + 15) + "层";
  // The floor is printed before the close click, so the reward has to be paid once the video has
  // played, not when its panel closes.
  auto watched = Play(
      "wait 1\n"
      "click StartPanel/StartBtn\n"
      "wait 1\n"
      "click MainPanel/ChengjiuBtn\n"
      "wait 0.5\n"
      "print LevelPanel/Message1Text\n"
      "click LevelPanel/UpBtn\n"
      "wait 0.5\n"
      "print AdVideoPanel/RewardText\n"
      "wait 6\n"
      "print MainPanel/GameLevel\n"
      "click AdVideoPanel/CloseBtn\n"
      "wait 11\n"
      "quit\n");
  // One entry for each print in the script: floor 12 before, the offer, then 12 + 15 = 27 after.
  EXPECT_EQ(watched, (std::vector<std::string>{"目前" + std::to_string(kFloor) + "层", "观看视频获得: 下潜15层", deeper}));
  game::MainData first = Saved();
  EXPECT_EQ(first.gameLevel, kFloor + 15);
  EXPECT_EQ(first.guanggaoNumber, 19);

  // Nothing is placed again, so this run continues from floor 27 as the first run saved it.
  auto skipped = Play(
      "wait 1\n"
      "click StartPanel/StartBtn\n"
      "wait 1\n"
      "click MainPanel/ChengjiuBtn\n"
      "wait 0.5\n"
      "click LevelPanel/UpBtn\n"
      "wait 1\n"
      "click AdVideoPanel/SkipBtn\n"
      "wait 6\n"
      "print MainPanel/GameLevel\n"
      "click MainPanel/shuxingBtn\n"
      "click MainPanel/sxBtn\n"
      "wait 0.5\n"
      "click ADPanel/YesBtn\n"
      "wait 6\n"
      "click AdVideoPanel/CloseBtn\n"
      "wait 0.5\n"
      "print MainPanel/sxText\n"
      "quit\n");
  EXPECT_EQ(skipped, (std::vector<std::string>{deeper, "属性:" + std::to_string(kLevel * 5 + 20)}));
  game::MainData last = Saved();
  EXPECT_EQ(last.gameLevel, kFloor + 15);
  // This run opens two videos but the count drops only from 19 to 18, for the one watched to its
  // end.
  EXPECT_EQ(last.guanggaoNumber, 18) << "the skipped video kept the allowance";
  EXPECT_EQ(last.shuxing, kLevel * 5 + 20);
  EXPECT_EQ(last.ll + last.tz + last.mj + last.zh, 0);
}

}  // namespace
