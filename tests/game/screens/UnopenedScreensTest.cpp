// The auto-battle time screen and the temporary bag, which no code of the game opens.
#include <gtest/gtest.h>

#include "game/screens/AutoBtnPanel.hpp"
#include "game/screens/TempBagBtnPanel.hpp"
#include "support/HubFixture.hpp"

namespace {

class UnopenedScreensTest : public HubFixture {
 protected:
  void SetUp() override {
    // With guideType at 0 the hub starts with the weapon choice open over it; 1 is the value that
    // choice leaves behind.
    Boot([](game::MainData& d) { d.guideType = 1; });
    StartHub();
  }
  template <class P>
  P* Open() {
    engine::PanelManager::Open<P>();
    // Lets the pop-in finish before a test presses anything on the screen.
    game->Step(0.4);
    return engine::PanelManager::Get<P>();
  }
  // A backdrop too is clicked by its path: the driver aims at its part outside the screen's card.
  void Press(const std::string& path) {
    // A toast left from an earlier press is closed first, so a toast read afterwards comes from
    // this press, and an empty text means it raised none.
    engine::PanelManager::Close("TipMessage");
    auto r = game->Click(path);
    ASSERT_TRUE(r.ok) << path << ": " << r.error;
    game->Step(0.05);
  }
};

TEST_F(UnopenedScreensTest, AutoBattleShowsItsStateAndTimeAndSwitchesOnlyWithAMinuteLeft) {
  struct Case {
    int seconds;
    bool on;
    const char* name;
    const char* time;
    const char* press;
    bool onAfter;
    const char* nameAfter;
    const char* toast;
  };
  // Minutes are whole and rounded down: 59 seconds show 0 and refuse the switch, 60 show 1 and
  // allow it, 179 show 2. Switching off raises no toast.
  for (Case c : {Case{0, false, "关闭中", "剩余时间:0分钟", "YesBtn", false, "关闭中", "时间不足 无法开启"},
                 Case{59, false, "关闭中", "剩余时间:0分钟", "YesBtn", false, "关闭中", "时间不足 无法开启"},
                 Case{60, false, "关闭中", "剩余时间:1分钟", "YesBtn", true, "开启中", ""},
                 Case{179, true, "开启中", "剩余时间:2分钟", "NoBtn", false, "关闭中", ""}}) {
    SCOPED_TRACE(std::to_string(c.seconds) + " " + c.press);
    Record().autoTime = c.seconds;
    Record().autoTimeOn = c.on;
    ASSERT_NE(Open<game::AutoBtnPanel>(), nullptr);
    EXPECT_EQ(game->Text("AutoBtnPanel/AutoName"), c.name);
    EXPECT_EQ(game->Text("AutoBtnPanel/AutoTimeText"), c.time);
    Press(std::string("AutoBtnPanel/") + c.press);
    EXPECT_EQ(Record().autoTimeOn, c.onAfter);
    EXPECT_EQ(game->Text("AutoBtnPanel/AutoName"), c.nameAfter);
    EXPECT_EQ(game->Text("TipMessage/TipText"), c.toast);
    // Closing here makes the next case open a new screen, which reads the record set for it.
    Press("AutoBtnPanel/ZCloseBtn");
    EXPECT_EQ(engine::PanelManager::Get<game::AutoBtnPanel>(), nullptr);
  }
}

TEST_F(UnopenedScreensTest, AutoBattleTimeIsWrittenAgainFiveSecondsAfterOpeningWhileOn) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    Record().autoTime = 120;
    Record().autoTimeOn = on;
    ASSERT_NE(Open<game::AutoBtnPanel>(), nullptr);
    // Changed behind the open screen: the label must keep the 2 minutes read at opening until it
    // is written again.
    Record().autoTime = 600;
    // Open() has already run 0.4 seconds, so this stops 0.2 before the label is due, and the next
    // step of 0.4 ends 0.2 after it.
    game->Step(game::AutoBtnPanel::kRelabelSeconds - 0.6);
    EXPECT_EQ(game->Text("AutoBtnPanel/AutoTimeText"), "剩余时间:2分钟");
    game->Step(0.4);
    // While switched on, the label takes up the new 600 seconds as 10 minutes. While off, it is
    // not written again and still says 2.
    EXPECT_EQ(game->Text("AutoBtnPanel/AutoTimeText"), on ? "剩余时间:10分钟" : "剩余时间:2分钟");
    Press("AutoBtnPanel/ZClosePanel");
    EXPECT_EQ(engine::PanelManager::Get<game::AutoBtnPanel>(), nullptr);
  }
}

TEST_F(UnopenedScreensTest, TemporaryBagOnlyCloses) {
  for (const char* control : {"ZButton_YES", "ZCloseBtn", "ZClosePanel"}) {
    SCOPED_TRACE(control);
    // ZButton_YES leaves the screen open, so the second control is pressed on that same screen.
    // ZCloseBtn closes it, and the third control needs a new one.
    if (!engine::PanelManager::Get<game::TempBagBtnPanel>()) {
      ASSERT_NE(Open<game::TempBagBtnPanel>(), nullptr);
    }
    Press(std::string("TempBagBtnPanel/") + control);
    // Both sides are booleans: the screen must be gone after each control except ZButton_YES.
    EXPECT_EQ(engine::PanelManager::Get<game::TempBagBtnPanel>() == nullptr, std::string(control) != "ZButton_YES");
  }
}

}  // namespace
