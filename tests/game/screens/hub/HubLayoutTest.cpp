// What the hub and the equipment detail draw stays apart: feature buttons leave the floor line,
// the power badge and the story bar free at every level, the side columns close up over hidden
// buttons, red dots stay on the screen, and the detail's sub-panels neither cut its rows nor hide
// their own labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PanelManager.hpp"
#include "support/CanvasBox.hpp"
#include "support/HubFixture.hpp"
#include "game/screens/WeaponPanel.hpp"
#include "game/screens/ZhuangbeiMessage.hpp"

using engine::GameObject;

namespace {

// The canvas in its own units; boxes are measured from its middle.
constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;
constexpr float kFrameBorder = 8;  // how far a framed sprite's border reaches in

// Walks the whole tree through its transforms, so inactive objects are found as well. The root
// itself can match, and results are appended to what is already in the list.
void CollectNamed(GameObject& root, const std::string& suffix, std::vector<GameObject*>& out) {
  if (root.name.ends_with(suffix)) out.push_back(&root);
  for (int i = 0; i < root.transform().childCount(); ++i) CollectNamed(root.transform().GetChild(i)->gameObject(), suffix, out);
}

class HubLayoutTest : public HubFixture {
 protected:
  // Boots a fresh game with the given record on each call, so a test can go through several levels
  // in turn. The starter weapon is put into the bag by hand, which gives the tests an item to
  // click.
  void Hub(int level, bool timeGift = true, int newGiftDays = 0) {
    Boot([=](game::MainData& record) {
      record.guideType = 1;
      record.level = level;
      record.showTimeBtn = timeGift;
      record.newGift_Check = newGiftDays;
      record.zhuangbeiList.push_back(game::WeaponPanel::MakeStarterWeapon(2, level));
    });
    StartHub();
    game->Step(0.5);
  }
  // The object at that driver path; a missing one fails the test and stands in as the hub.
  GameObject& Found(const std::string& path) const {
    // An ASSERT cannot be used in a function that returns a value. The hub stands in for a missing
    // object, so the test can go on and report further paths.
    GameObject* object = game->Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object ? *object : *game->Find("MainPanel");
  }
};

TEST_F(HubLayoutTest, FeatureButtonsLeaveTheMiddleOfTheHubFree) {
  const char* buttons[] = {"DailyBtn", "giftBtn", "timeBtn", "zhufuBtn", "ChengjiuBtn", "TaskBtn", "PetsBtn",
                           "OffLineBtn", "MapBtn", "wheelBtn", "autoBtn", "huoBtn", "yishouBtn", "mijingBtn"};
  const char* middle[] = {"PowerBg", "FloorInfo/GameLevel", "FloorInfo/MapProgressBg1", "FloorInfo/MapProgressBg2",
                          "FloorInfo/MapProgressBg3", "FloorInfo/MapProgressBg4", "StoryMenu", "Task1", "Task2", "Task3"};
  // Later levels show more buttons, so the layout is tried with few, with some and with all of
  // them.
  for (int level : {1, 10, 20, 25}) {
    Hub(level);
    std::vector<const char*> shown;
    for (const char* button : buttons)
      if (Found(std::string("MainPanel/") + button).activeSelf()) shown.push_back(button);
    // All fourteen buttons must be there at level 25 and some must be missing below it. Without
    // this, a hub that shows too few buttons would pass the overlap checks with ease.
    EXPECT_EQ(shown.size() == std::size(buttons), level >= 25) << level;
    for (const char* button : shown) {
      const Box box = BoxOf(Found(std::string("MainPanel/") + button));
      for (const char* piece : middle)
        EXPECT_FALSE(box.Overlaps(BoxOf(Found(std::string("MainPanel/") + piece)))) << level << ": " << button << " on " << piece;
      for (const char* other : shown) {
        // Comparing pointers is enough, because both names come from the same list.
        if (other == button) continue;
        EXPECT_FALSE(box.Overlaps(BoxOf(Found(std::string("MainPanel/") + other)))) << level << ": " << button << " on " << other;
      }
    }
  }
}

TEST_F(HubLayoutTest, SideColumnsCloseUpOverHiddenButtons) {
  const std::vector<std::vector<const char*>> columns = {
      {"DailyBtn", "giftBtn", "timeBtn", "zhufuBtn", "ChengjiuBtn", "TaskBtn", "yishouBtn"},
      {"PetsBtn", "OffLineBtn", "MapBtn", "wheelBtn", "autoBtn", "huoBtn", "mijingBtn"}};
  // The full columns give the top row and the pitch every shorter column keeps.
  Hub(25);
  // The top of the first button and its distance to the second, measured with nothing hidden, are
  // the rule the shorter columns are held to.
  std::vector<float> tops, pitches;
  for (const auto& column : columns) {
    tops.push_back(BoxOf(Found(std::string("MainPanel/") + column[0])).top);
    pitches.push_back(tops.back() - BoxOf(Found(std::string("MainPanel/") + column[1])).top);
  }
  // The time gift is hidden by its flag and the newbie gift by a day count of 8. A hero of level 1
  // lacks the buttons that come with levels.
  const struct {
    const char* hidden;
    int level;
    bool timeGift;
    int newGiftDays;
  } cases[] = {{"the time gift", 25, false, 0}, {"the newbie gift", 25, true, 8},
               {"both gifts", 25, false, 8},    {"a new hero's", 1, true, 0}};
  for (const auto& k : cases) {
    Hub(k.level, k.timeGift, k.newGiftDays);
    for (size_t c = 0; c < columns.size(); ++c) {
      float expected = tops[c];
      for (const char* name : columns[c]) {
        GameObject& button = Found(std::string("MainPanel/") + name);
        // A hidden button does not move the expected place on. With the gift button gone, the time
        // button is expected one pitch below the top, where the gift button was.
        if (!button.activeSelf()) continue;
        EXPECT_FLOAT_EQ(BoxOf(button).top, expected) << k.hidden << " hidden: " << name;
        expected -= pitches[c];
      }
    }
  }
}

TEST_F(HubLayoutTest, RedDotsStayOnTheScreen) {
  Hub(25);
  // The edges are given as left, bottom, right and top, from -540 to 540 across and from -960 to
  // 960 upwards.
  const Box screen{-kCanvasWidth / 2, -kCanvasHeight / 2, kCanvasWidth / 2, kCanvasHeight / 2};
  std::vector<GameObject*> dots;
  // The objects' names really end in this spelling, so the search must use it as well.
  CollectNamed(Found("MainPanel"), "Nofify", dots);
  ASSERT_FALSE(dots.empty());
  for (GameObject* dot : dots) {
    // Asks about the parent and not the dot. A dot that is off at the moment is still measured,
    // while one on a hidden page is left out.
    if (!dot->transform().parent()->gameObject().activeInHierarchy()) continue;
    EXPECT_TRUE(screen.Contains(BoxOf(*dot))) << dot->name;
  }
}

TEST_F(HubLayoutTest, TheBagHighlightFramesTheLevelLabel) {
  Hub(20);
  // The click both moves the highlight to the entry and opens the detail, which is then closed to
  // leave the hub.
  ASSERT_TRUE(game->Click("MainPanel/zhuangbeiPanel/UIGood_2_1").ok);
  game->Step(0.1);
  engine::PanelManager::Close<game::ZhuangbeiMessage>();
  // The frame's border is taken off on each side, so a label that lies inside the frame but under
  // its border fails.
  const Box inside = BoxOf(Found("MainPanel/zhuangbeiPanel/UIGood_2_1/click")).Inset(kFrameBorder);
  EXPECT_TRUE(inside.Contains(BoxOf(Found("MainPanel/zhuangbeiPanel/UIGood_2_1/Text"))));
}

TEST_F(HubLayoutTest, RefineCardSitsBetweenTheDetailRowsAndKeepsItsCountsInSight) {
  Hub(20);
  ASSERT_TRUE(game->Click("MainPanel/zhuangbeiPanel/UIGood_2_1").ok);
  game->Step(0.5);
  ASSERT_TRUE(game->Click("ZhuangbeiMessage/XiLianBtn").ok);
  game->Step(0.1);
  const Box card = BoxOf(Found("ZhuangbeiMessage/XiLianFrame"));
  for (const char* row : {"Stars", "ZNeedText", "YesBtn", "NoBtn"}) {
    const Box box = BoxOf(Found(std::string("ZhuangbeiMessage/Frame/") + row));
    // A row may be covered completely or left completely free; only one that the card's edge
    // crosses is an error.
    EXPECT_TRUE(card.Contains(box) || !card.Overlaps(box)) << "the card's edge cuts " << row;
  }
  for (int kind = 0; kind < game::ZhuangbeiMessage::kStoneKinds; ++kind) {
    const std::string stone = "ZhuangbeiMessage/HS" + std::to_string(kind);
    // Each stone is picked in turn, so its highlight is measured while it is the chosen one.
    ASSERT_TRUE(game->Click(stone).ok);
    EXPECT_FALSE(BoxOf(Found(stone + "/XiLianClick")).Overlaps(BoxOf(Found(stone + "/HS" + std::to_string(kind) + "Text"))))
        << "the highlight hides the count of stone " << kind;
  }
}

}  // namespace
