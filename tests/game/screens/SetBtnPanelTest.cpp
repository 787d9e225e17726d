// The settings screen from the hub: switches with their marks, the gift-code dialog, the stuck-floor
// restart and the chat group.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/Settings.hpp"
#include "game/battle/LevelEnd.hpp"
#include "game/screens/SetBtnPanel.hpp"
#include "support/CanvasBox.hpp"
#include "support/HubFixture.hpp"

namespace {

// Opens the real settings screen by clicking through a booted hub, then checks each press against
// the saved record, the screen's own objects and the engine state the setting drives. Open writes
// the record before the hub starts, so the screen is built from values the test chose, and it can
// be called again in one test to boot another record. After that, tests click controls by path,
// step the game so the effects land, and read the results back. Audio, frame rate, settings and
// log are reached through global accessors, so tests that search the log clear it first.
class SetBtnPanelTest : public HubFixture {
 protected:
  // A game past its starter weapon, whose screen would take every press.
  void Open(std::function<void(game::MainData&)> prepare = nullptr) {
    // The guide value is written before prepare runs, so a test's own callback has the last word
    // on any field.
    Boot([&](game::MainData& d) {
      d.guideType = 1;
      if (prepare) prepare(d);
    });
    StartHub();
    ASSERT_TRUE(game->Click("MainPanel/setBtn").ok);
    game->Step(0.4);
    ASSERT_NE(engine::PanelManager::Get<game::SetBtnPanel>(), nullptr);
  }
  // Reads the control's second child, so the order of children under a switch matters. It looks at
  // that child's own flag only, not at whether its parents are active.
  bool OffMarkShown(const char* control) {
    return game->Find(std::string("SetBtnPanel/") + control)->transform().GetChild(1)->gameObject().activeSelf();
  }
  // Counts a control as hidden when a parent is inactive too. The path must resolve even for
  // hidden rows, because the found object is used without a check.
  bool Shown(const char* control) { return game->Find(std::string("SetBtnPanel/") + control)->activeInHierarchy(); }
};

TEST_F(SetBtnPanelTest, SwitchesFlipTheirSettingTheirMarkAndWhatTheyActOn) {
  Open();
  struct Case {
    const char* control;
    // A pointer to member lets one loop read a different setting of the record for each switch.
    bool game::MainData::*field;
    std::function<bool()> acting;  // what the switch acts on, true while the setting is on
    const char* toastOn;
    const char* toastOff;
  };
  const Case cases[] = {
      {"Music", &game::MainData::musicValue, [] { return engine::Audio::Current().musicOn(); }, "", ""},
      {"Voice", &game::MainData::voiceValue, [] { return engine::Audio::Current().effectsOn(); }, "", ""},
      {"Energy", &game::MainData::energy,
       [] { return engine::Time::targetFrameRate == game::SetBtnPanel::kSavingFrameRate; }, "开启省电模式",
       "关闭省电模式"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    // Two presses go away from the starting value and back, so both directions are covered
    // whatever the default is: a setting that starts true is checked at false, then at true.
    bool start = Record().*c.field;
    for (bool now : {!start, start}) {
      // Drops the toast of the previous press, so the text read below belongs to this one.
      engine::PanelManager::Close("TipMessage");
      ASSERT_TRUE(game->Click(std::string("SetBtnPanel/") + c.control).ok);
      game->Step(0.1);
      EXPECT_EQ(Record().*c.field, now);
      // The mark is the inverse of the setting: it shows while the switch is off.
      EXPECT_EQ(OffMarkShown(c.control), !now);
      EXPECT_EQ(c.acting(), now);
      EXPECT_EQ(game->Text("TipMessage/TipText"), now ? c.toastOn : c.toastOff);
    }
  }
}

TEST_F(SetBtnPanelTest, MarksFollowTheSavedSettingsAfterARestart) {
  Open([](game::MainData& d) {
    d.musicValue = false;
    d.energy = true;
    d.zhenlv = game::SetBtnPanel::kSavingFrameRate;
  });
  EXPECT_TRUE(OffMarkShown("Music"));
  EXPECT_FALSE(OffMarkShown("Voice"));
  EXPECT_FALSE(OffMarkShown("Energy"));
  // The saved values must reach the audio and the frame rate as well as the marks, with no switch
  // pressed since the boot.
  EXPECT_FALSE(engine::Audio::Current().musicOn());
  EXPECT_EQ(engine::Time::targetFrameRate, game::SetBtnPanel::kSavingFrameRate);
  // The second opening has to show the saved state again, not a default.
  ASSERT_TRUE(game->Click("SetBtnPanel/ShopCloseBtn").ok);
  game->Step(0.1);
  EXPECT_EQ(engine::PanelManager::Get<game::SetBtnPanel>(), nullptr);
  ASSERT_TRUE(game->Click("MainPanel/setBtn").ok);
  game->Step(0.4);
  EXPECT_TRUE(OffMarkShown("Music"));
}

TEST_F(SetBtnPanelTest, GiftCodeAndChatGroupShowOnlyAboveLevel24) {
  struct Case {
    int level;
    bool shown;
  };
  // The two levels sit on either side of the limit: 24 still hides the rows, 25 is the first to
  // show them.
  for (Case c : {Case{24, false}, Case{25, true}}) {
    SCOPED_TRACE(c.level);
    Open([&](game::MainData& d) { d.level = c.level; });
    EXPECT_EQ(Shown("CDKey"), c.shown);
    EXPECT_EQ(Shown("ChatGroup"), c.shown);
    EXPECT_TRUE(Shown("Language"));
    EXPECT_EQ(game->Text("SetBtnPanel/LanguageText"), "卡死");
  }
}

// Below level 25 the rows under the hidden gift-code row move up onto the rows above, as a full
// screen has them, so no empty row is left.
TEST_F(SetBtnPanelTest, TheShownRowsCloseUpOverTheHiddenOnes) {
  // Listed from top to bottom. The comparison below relies on the gift-code row being fourth and
  // the chat group last.
  const std::vector<std::string> rows = {"Music", "Voice", "Energy", "CDKey", "Language", "ChatGroup"};
  // Hidden rows are skipped, so a position in the result is a place among the shown rows, not an
  // index into the names.
  auto shownTops = [&] {
    std::vector<float> tops;
    for (const std::string& row : rows)
      if (Shown(row.c_str())) tops.push_back(BoxOf(*game->Find("SetBtnPanel/" + row)).top);
    return tops;
  };
  Open([](game::MainData& d) { d.level = 30; });
  const std::vector<float> full = shownTops();
  ASSERT_EQ(full.size(), rows.size());
  Open([](game::MainData& d) { d.level = 24; });
  const std::vector<float> closedUp = shownTops();
  ASSERT_EQ(closedUp.size(), 4u);
  // With the gift-code row hidden, Language is the fourth shown row, so its top must equal the top
  // the gift-code row has on the full screen. The floats are compared exactly.
  EXPECT_EQ(closedUp, std::vector<float>(full.begin(), full.begin() + 4));
}

TEST_F(SetBtnPanelTest, GiftCodeDialogStaysOpenAfterYesAndClosesOnNo) {
  Open([](game::MainData& d) { d.level = 30; });
  ASSERT_TRUE(game->Click("SetBtnPanel/CDKey").ok);
  EXPECT_TRUE(Shown("Dialog"));
  ASSERT_TRUE(game->Type("SetBtnPanel/DialogText", "CODE").ok);
  engine::Settings::Set("giftCodeUrl", "http://gift.example.com");
  // Cleared just before the press, so the failure found below can only come from this redemption.
  engine::Log::Clear();
  ASSERT_TRUE(game->Click("SetBtnPanel/DialogYesBtn").ok);
  game->Step(0.1);
  EXPECT_TRUE(Shown("Dialog"));
  EXPECT_TRUE(engine::Log::Contains("API request failed")) << "the typed code went to the redemption";
  ASSERT_TRUE(game->Click("SetBtnPanel/DialogNoBtn").ok);
  EXPECT_FALSE(Shown("Dialog"));
  EXPECT_TRUE(Shown("CDKey"));
}

TEST_F(SetBtnPanelTest, StuckRestartEndsARunAndGivesFullHealthWithoutADefeat) {
  Open();
  game->Step(2);
  game::MainController& controller = *game::MainController::Instance;
  controller.mapNumber = game::GameMode::BossDungeon;
  // Zero health inside a boss dungeon is the state that could end in a defeat, so the restart has
  // to repair both the map and the health.
  Record().hp = 0;
  ASSERT_TRUE(game->Click("SetBtnPanel/Language").ok);
  game->Step(0.1);
  EXPECT_EQ(game->Text("TipMessage/TipText"), "脱离卡死 重置关卡");
  EXPECT_EQ(controller.mapNumber, game::GameMode::MainDungeon);
  EXPECT_EQ(Record().hp, controller.hp);
  // Equality with the controller's value would also hold if both were zero; this rules that out.
  EXPECT_GT(Record().hp, 0);
  // Gives a late defeat notice time to appear before its absence is checked.
  game->Step(1);
  EXPECT_EQ(engine::PanelManager::Get<game::LevelEnd>(), nullptr);
  EXPECT_NE(engine::PanelManager::Get<game::SetBtnPanel>(), nullptr) << "the screen stays open";
}

TEST_F(SetBtnPanelTest, ChatGroupOpensItsPageAndLogsItWithoutTheKeys) {
  Open([](game::MainData& d) { d.level = 30; });
  // One value sits in the query and one in the fragment. The second begins with the text of the
  // first, so the single search below catches either of them in the log.
  engine::Settings::Set("chatGroupUrl", "https://chat.example.com/join?group=G1&key=SECRET#k=SECRET2");
  engine::Log::Clear();
  ASSERT_TRUE(game->Click("SetBtnPanel/ChatGroup").ok);
  EXPECT_TRUE(engine::Log::Contains("open url: https://chat.example.com/join"));
  EXPECT_FALSE(engine::Log::Contains("SECRET"));
}

}  // namespace
