// The monster handbook: levels and grey pictures from the kill record, the selected kind's bonus
// and kill target, and paging through the kinds.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"
#include "support/NewGameFixture.hpp"
#include "game/screens/TujianPanel.hpp"

namespace {

using game::TujianPanel;

// Tests fill the record first and call Open() afterwards, so the panel is built from the numbers
// under test. Rows are named by kind, counted from 0, and these numbers also index tjLevel and
// tjNumber.
class TujianPanelTest : public NewGameFixture {
 protected:
  TujianPanel* Open() {
    record().level = 10;  // the handbook button shows from hero level 10
    hub().UpdateUIData();
    // An EXPECT, since gtest's ASSERT macros can't be used in a function that returns a value. A
    // failed click therefore still reaches Get, and callers check the pointer for null.
    EXPECT_TRUE(game_.Click("MainPanel/autoBtn").ok);
    game_.Step(0.4);  // popped in
    return engine::PanelManager::Get<TujianPanel>();
  }
  engine::GameObject& Row(int k) { return *game_.Find("TujianPanel/Contents/" + std::to_string(k)); }
  // A row's first child must be its picture. A picture drawn in colour has no material of its own,
  // so any material set counts as grey.
  bool Grey(int k) { return Row(k).transform().GetChild(0)->gameObject().GetComponent<engine::Image>()->material != nullptr; }
};

TEST_F(TujianPanelTest, RowsShowTheirLevelsAndTheKindsNeverMetAreGrey) {
  record().tjLevel.assign(220, 0);
  record().tjNumber.assign(220, 0);
  record().tjLevel[0] = 2;
  record().tjNumber[0] = 150;
  record().tjLevel[7] = 3;
  record().tjNumber[7] = 40;
  // Kind 5 has a level but no kills, which shows that a kill count of 0 alone does not make a
  // picture grey.
  record().tjLevel[5] = 1;
  TujianPanel* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(game_.Text("TujianPanel/Contents/7/Level"), "3");
  EXPECT_EQ(game_.Text("TujianPanel/Contents/3/Level"), "0");
  for (int k : {0, 5, 7}) EXPECT_FALSE(Grey(k)) << k;
  // Kind 150 lies on a later page, so its row is greyed even while it is not shown.
  for (int k : {1, 3, 150}) EXPECT_TRUE(Grey(k)) << k;
  // Row 0 is selected on open.
  EXPECT_EQ(screen->AddText->text, "图鉴2级:攻击+2");
  EXPECT_EQ(screen->MessageText_->text, "击败怪物数量升级150/400");
  struct Case {
    int kind;
    const char* bonus;
    const char* kills;
  };
  // The bonus equals the kind's level, and the target follows the level, not the kills: 1 at level
  // 0, 100 at level 1, 400 at level 2 and 900 at level 3.
  for (Case c : {Case{7, "图鉴3级:生命+3", "击败怪物数量升级40/900"}, Case{5, "图鉴1级:攻击+1", "击败怪物数量升级0/100"},
                 Case{3, "图鉴0级:悟性+0", "击败怪物数量升级0/1"}, Case{9, "图鉴0级:抗性+0", "击败怪物数量升级0/1"}}) {
    SCOPED_TRACE(c.kind);
    ASSERT_TRUE(game_.Click("TujianPanel/Contents/" + std::to_string(c.kind)).ok);
    EXPECT_EQ(screen->AddText->text, c.bonus);
    EXPECT_EQ(screen->MessageText_->text, c.kills);
    // The marker is one object that moves under the selected row, so its parent tells which row is
    // selected.
    EXPECT_EQ(screen->Click->transform().parent(), &Row(c.kind).transform());
  }
}

TEST_F(TujianPanelTest, RowsPastAShortRecordAreSkipped) {
  // Only kinds 0 to 2 have entries. Row 3 is the first past the end and must be neither read nor
  // written.
  record().tjLevel.assign(3, 1);
  record().tjNumber.assign(3, 0);
  TujianPanel* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(game_.Text("TujianPanel/Contents/2/Level"), "1");
  EXPECT_EQ(game_.Text("TujianPanel/Contents/3/Level"), "0") << "left as the layout has it";
  // A row without a record entry still takes the click, but no bonus text is written for it.
  ASSERT_TRUE(game_.Click("TujianPanel/Contents/5").ok);
  EXPECT_EQ(screen->AddText->text, "");
}

TEST_F(TujianPanelTest, PagesShowAGridOfKindsAtATime) {
  TujianPanel* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->rowsPerPage(), 36) << "six rows of six, as the layout pages them";
  EXPECT_TRUE(Row(0).activeSelf());
  EXPECT_FALSE(Row(screen->rowsPerPage()).activeSelf());
  // The button takes the press on the first page too, but the page stays at 0 and does not wrap to
  // the last.
  ASSERT_TRUE(screen->PrevBtn->Click());
  EXPECT_EQ(screen->page(), 0);
  ASSERT_TRUE(screen->NextBtn->Click());
  EXPECT_FALSE(Row(0).activeSelf());
  EXPECT_TRUE(Row(screen->rowsPerPage()).activeSelf());
  // More presses than there are pages: from the second page four reach the sixth, which starts at
  // kind 180, and the other six must leave it there.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(screen->NextBtn->Click());
  EXPECT_TRUE(Row(198).activeSelf()) << "the last page holds the last kind";
  EXPECT_EQ(screen->PageText->text, "6/6");
}

TEST_F(TujianPanelTest, TheMarkerAndTheTextsFollowThePageShown) {
  record().tjLevel.assign(220, 0);
  record().tjLevel[36] = 4;  // the first kind of the second page
  TujianPanel* screen = Open();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->NextBtn->Click());
  // Turning the page selects its first row. Had the marker stayed under row 0, it would be hidden
  // with that row, hence the activeInHierarchy check below.
  EXPECT_EQ(screen->Click->transform().parent(), &Row(screen->rowsPerPage()).transform());
  EXPECT_TRUE(screen->Click->activeInHierarchy());
  EXPECT_EQ(screen->AddText->text, "图鉴4级:防御+4");
  ASSERT_TRUE(screen->PrevBtn->Click());
  EXPECT_EQ(screen->Click->transform().parent(), &Row(0).transform());
  EXPECT_EQ(screen->AddText->text, "图鉴0级:攻击+0");
}

}  // namespace
