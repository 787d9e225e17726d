// The talent screen: upgrade prices and refusals, its level marks, and the skill bar's places.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameConstants.hpp"
#include "support/NewGameFixture.hpp"
#include "game/screens/SkillMessage.hpp"

namespace {

using game::SkillMessage;

// Opens talents from the list or the skill bar and presses the screen's three buttons: upgrade,
// put on and take off. SetUp leaves the talent list showing and the bar empty, and each test then
// writes levels, balances and places straight into the record before calling Open. That order
// matters, as the screen's texts are checked against the record it was opened with. Where a test
// makes several attempts, Settle runs between them so that neither an old toast nor an old screen
// is mistaken for the new result.
class SkillMessageTest : public NewGameFixture {
 protected:
  void SetUp() override {
    NewGameFixture::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so without this check the
    // click would run on a game that may not have started.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(game_.Click("MainPanel/jinengBtn").ok);
    record().skillAdd.assign(6, "");
  }
  // Lets an earlier toast close and closes the screen; the record is set up after this.
  void Settle() {
    game_.Step(2);
    engine::PanelManager::Close<SkillMessage>();
  }
  // Taps talent n in the list, or its button on the skill bar.
  SkillMessage* Open(int n, bool fromBar = false) {
    engine::PanelManager::Close<SkillMessage>();
    std::string path = (fromBar ? "MainPanel/skillUsePanel/" : "MainPanel/skillPanel/") + std::to_string(n);
    // Tests write the places into the record without refreshing the hub, so the bar button may
    // still be hidden; it is activated by hand to make it clickable.
    if (fromBar) game_.Find(path)->SetActive(true);
    // A fatal assertion cannot be used in a function that returns a value, so callers check the
    // returned pointer instead.
    EXPECT_TRUE(game_.Click(path).ok) << path;
    return engine::PanelManager::Get<SkillMessage>();
  }
  bool IsOpen() { return engine::PanelManager::IsOpen(SkillMessage::kName); }
  std::string Toast() { return game_.Text("TipMessage/TipText"); }
};

TEST_F(SkillMessageTest, UpgradeChargesTheLevelsPriceOrRefuses) {
  struct Case {
    int n, level, heroLevel, ss, coin;
    const char* upText;
    const char* toast;
    int levelAfter, ssAfter, coinAfter;
  };
  // An upgrade from level L costs 2 x L scrolls and 7000 x L coins. Level 5 needs 10 and 35000,
  // and the two refusals are each one short of one of them. Level 39 costs 78 and 273000 and
  // reaches 40, where upgrading ends. Talent 5 is refused at hero level 9 although the balances
  // would cover it.
  for (Case c : {Case{0, 1, 1, 2, 7000, "升级", "", 2, 0, 0}, Case{3, 5, 10, 9, 35000, "升级", "天赋残卷不足", 5, 9, 35000},
                 Case{3, 5, 10, 10, 34999, "升级", "金币不足", 5, 10, 34999},
                 Case{5, 1, 9, 50, 99999, "冒险10级解锁", "", 1, 50, 99999},
                 Case{2, 40, 50, 500, 9999999, "满级", "", 40, 500, 9999999},
                 Case{2, 39, 50, 78, 273000, "满级", "", 40, 0, 0}}) {
    SCOPED_TRACE(c.level);
    Settle();
    record().skill[c.n] = c.level;
    record().level = c.heroLevel;
    record().ss = c.ss;
    record().coin = c.coin;
    record().taskNumber[9] = 0;
    SkillMessage* screen = Open(c.n);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->SName->text, "[ " + std::string(game::GameConstants::skillNames[c.n]) + "*LV" +
                                       std::to_string(c.level) + " ]");
    // The table holds the label expected after the press. Only the step from 39 to 40 changes it,
    // so that case needs its own label here.
    EXPECT_EQ(screen->UpText->text, c.level == 39 ? "升级" : c.upText);
    ASSERT_TRUE(screen->UpBtn->Click());
    EXPECT_EQ(record().skill[c.n], c.levelAfter);
    EXPECT_EQ(record().ss, c.ssAfter);
    EXPECT_EQ(record().coin, c.coinAfter);
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(screen->UpText->text, c.upText);
    bool paid = c.levelAfter > c.level;
    // This counter adds up the scrolls spent, not the upgrades made: going from 39 to 40 adds 78.
    EXPECT_EQ(record().taskNumber[9], paid ? 2 * c.level : 0);
    if (paid) {
      // The spelling differs from the LV matched when the screen opened, so the two checks are not
      // interchangeable.
      EXPECT_NE(screen->SName->text.find("*Lv" + std::to_string(c.levelAfter) + " ]"), std::string::npos);
      // Paying cases bring exactly the price, so nothing is left and the line shows the next one:
      // after 1 to 2 it reads 0/4 and 14000. At level 40 it still shows a price, 0/80 and 280000.
      EXPECT_EQ(screen->SUpText->text, "0/" + std::to_string(2 * c.levelAfter) + "\n" + std::to_string(7000 * c.levelAfter));
      EXPECT_EQ(game_.Text("MainPanel/skillPanel/" + std::to_string(c.n) + "/Text"), "Lv" + std::to_string(c.levelAfter));
    }
    EXPECT_TRUE(IsOpen());
  }
}

TEST_F(SkillMessageTest, EffectTextsFollowTheLevelAndATalentPastTheTextsShowsNone) {
  record().skill[4] = 7;
  SkillMessage* screen = Open(4);
  ASSERT_NE(screen, nullptr);
  // The percentage equals the level here, so level 7 shows 7% now and 8% for the next one, and the
  // dialog asks for 14 scrolls and 49000 coins.
  EXPECT_EQ(screen->SMessage1->text, std::string(game::GameConstants::skillMessages1[4]) + "7%");
  EXPECT_EQ(screen->SMessage2->text, "下一级:" + std::string(game::GameConstants::skillMessages2[4]) + "8%");
  EXPECT_EQ(screen->dialog.DialogText->text, "是否消耗以下资源升级?\n\n天赋残卷*14\n金币*49000");
  screen = Open(24);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->SMessage1->text, "");
}

TEST_F(SkillMessageTest, PutOnTakesTheFirstFreePlaceOnceAndStopsAtFour) {
  record().level = 1;  // put-on does not look at the lock
  // Place 0 is free and place 1 is taken, so talent 6 must go in front of the 7 and not after it.
  // Talents are stored as text.
  record().skillAdd = {"", "7", "", "", "", ""};
  ASSERT_NE(Open(6), nullptr);
  ASSERT_TRUE(engine::PanelManager::Get<SkillMessage>()->YesBtn->Click());
  EXPECT_EQ(record().skillAdd[0], "6");
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(game_.Find("MainPanel/skillUsePanel/6")->activeSelf());
  EXPECT_TRUE(game_.Find("MainPanel/skillPanel/6/OnBar")->activeSelf());

  // Already on the bar, from the list or from its button: refused, the screen stays.
  for (bool fromBar : {false, true}) {
    Settle();
    ASSERT_NE(Open(7, fromBar), nullptr);
    ASSERT_TRUE(engine::PanelManager::Get<SkillMessage>()->YesBtn->Click());
    EXPECT_EQ(Toast(), "已装配");
    EXPECT_TRUE(IsOpen());
  }
  // Checked after both refusals, so a second copy of talent 7 in a free place would show up.
  EXPECT_EQ(record().skillAdd, (std::vector<std::string>{"6", "7", "", "", "", ""}));

  Settle();
  // Places 2 and 5 are still free: the limit counts the talents put on, not the places left.
  // Unlike the refusal above, this one closes the screen.
  record().skillAdd = {"1", "2", "", "3", "4", ""};
  ASSERT_NE(Open(9), nullptr);
  ASSERT_TRUE(engine::PanelManager::Get<SkillMessage>()->YesBtn->Click());
  EXPECT_EQ(Toast(), "装配数量已满4个, 卸下其中1个天赋.");
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(record().skillAdd, (std::vector<std::string>{"1", "2", "", "3", "4", ""}));
}

TEST_F(SkillMessageTest, TakeOffWorksFromTheBarOnly) {
  record().skillAdd = {"", "5", "", "", "", ""};
  // The same talent and record are tried both ways. Opened from the list, the screen reports it as
  // not put on although place 1 holds it.
  ASSERT_NE(Open(5), nullptr);
  ASSERT_TRUE(engine::PanelManager::Get<SkillMessage>()->NoBtn->Click());
  EXPECT_EQ(Toast(), "未装配");
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(record().skillAdd[1], "5");

  Settle();
  ASSERT_NE(Open(5, true), nullptr);
  ASSERT_TRUE(engine::PanelManager::Get<SkillMessage>()->NoBtn->Click());
  // The place is blanked, not removed, so the other talents keep their positions.
  EXPECT_EQ(record().skillAdd[1], "");
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(game_.Find("MainPanel/skillUsePanel/5")->activeSelf());
}

}  // namespace
