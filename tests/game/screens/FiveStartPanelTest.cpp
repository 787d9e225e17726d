// The rating prompt: it opens itself when the level goes from 49 to 50, pays for four or five stars
// and opens the review page; fewer stars and the close button only close it.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/io/Settings.hpp"
#include "game/screens/FiveStartPanel.hpp"
#include "support/HubFixture.hpp"

namespace {

class FiveStartPanelTest : public HubFixture {
 protected:
  // A hub past its starter weapon whose first refresh may raise the level once.
  void StartAt(int level, bool levelUpDue) {
    Boot([&](game::MainData& d) {
      d.guideType = 1;
      d.level = level;
      d.exp = levelUpDue ? 200 * level : 0;
    });
    StartHub();
    game->Step(0.4);
  }
  static bool PromptOpen() { return engine::PanelManager::Get<game::FiveStartPanel>() != nullptr; }
};

TEST_F(FiveStartPanelTest, OpensOnlyWhenTheLevelGoesFrom49To50) {
  struct Case {
    int level;
    bool levelUp, prompt;
  };
  for (Case c : {Case{48, true, false}, Case{49, false, false}, Case{49, true, true}, Case{50, true, false}}) {
    SCOPED_TRACE(std::to_string(c.level) + (c.levelUp ? " rising" : ""));
    StartAt(c.level, c.levelUp);
    EXPECT_EQ(Record().level, c.level + (c.levelUp ? 1 : 0));
    EXPECT_EQ(PromptOpen(), c.prompt);
  }
}

TEST_F(FiveStartPanelTest, StarsPayAndOpenThePageOrOnlyClose) {
  struct Case {
    const char* control;
    int diamonds;
    bool page, closes;
  };
  for (Case c : {Case{"S1", 0, false, true}, Case{"S2", 0, false, true}, Case{"S3", 0, false, true},
                 Case{"S4", 100, true, true}, Case{"S5", 200, true, true}, Case{"ShopCloseBtn", 0, false, true},
                 Case{"ShopClosePanel", 0, false, false}}) {
    SCOPED_TRACE(c.control);
    StartAt(49, true);
    ASSERT_TRUE(PromptOpen());
    engine::Settings::Set("reviewUrl", "https://store.example.com/game/review?from=prompt#top");
    int gem = Record().gem;
    engine::Log::Clear();
    if (std::string(c.control) == "ShopClosePanel") ASSERT_TRUE(game->Tap(40, 40).ok) << "a corner of the backdrop";
    else ASSERT_TRUE(game->Click(std::string("FiveStartPanel/") + c.control).ok);
    game->Step(0.1);
    EXPECT_EQ(Record().gem - gem, c.diamonds);
    EXPECT_EQ(engine::Log::Contains("open url: https://store.example.com/game/review"), c.page);
    EXPECT_FALSE(engine::Log::Contains("from=prompt")) << "no query in the log";
    EXPECT_EQ(PromptOpen(), !c.closes);
  }
}

}  // namespace
