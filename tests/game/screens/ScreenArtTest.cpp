// Art that says what it is: every talent has its own icon in the list, on its screen and on the
// bar; the dungeon tickets in the shop differ; the skill bar's labels stay in their frames; lock
// labels leave the names of the locked choices free.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ui/Image.hpp"
#include "engine/ui/PanelManager.hpp"
#include "game/content/PixelArt.hpp"
#include "support/CanvasBox.hpp"
#include "support/NewGameFixture.hpp"
#include "game/screens/SkillMessage.hpp"

namespace {

constexpr int kTalents = 25;

class ScreenArtTest : public NewGameFixture {
 protected:
  std::string Sprite(const std::string& path) {
    engine::GameObject* object = game_.Find(path);
    EXPECT_NE(object, nullptr) << path;
    auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
    EXPECT_NE(image, nullptr) << path;
    return image ? image->sprite : std::string();
  }
  Box At(const std::string& path) {
    engine::GameObject* object = game_.Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object ? BoxOf(*object) : Box{};
  }
  // The sprites differ in their pixels, and none is the unknown-name placeholder.
  static void ExpectDistinctArt(const std::vector<std::string>& sprites) {
    std::set<std::vector<uint32_t>> pixels;
    for (const std::string& sprite : sprites) {
      ASSERT_TRUE(game::PixelArt::Knows(sprite)) << sprite;
      EXPECT_TRUE(pixels.insert(game::PixelArt::Get(sprite).pixels).second) << sprite << " looks like another";
    }
  }
};

TEST_F(ScreenArtTest, EachTalentHasItsOwnIconInTheListOnItsScreenAndOnTheBar) {
  ASSERT_TRUE(game_.Click("MainPanel/jinengBtn").ok);
  std::vector<std::string> icons;
  for (int n = 0; n < kTalents; ++n) {
    SCOPED_TRACE(n);
    const std::string cell = "MainPanel/skillPanel/" + std::to_string(n);
    const std::string icon = Sprite(cell + "/Icon");
    EXPECT_EQ(Sprite("MainPanel/skillUsePanel/" + std::to_string(n) + "/icon"), icon);
    ASSERT_TRUE(game_.Click(cell).ok);
    game::SkillMessage* screen = engine::PanelManager::Get<game::SkillMessage>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->SIcon->sprite, icon);
    engine::PanelManager::Close<game::SkillMessage>();
    icons.push_back(icon);
  }
  ExpectDistinctArt(icons);
}

TEST_F(ScreenArtTest, TheShopsDungeonTicketsDiffer) {
  ASSERT_TRUE(game_.Click("MainPanel/shopBtn").ok);
  std::vector<std::string> tickets;
  for (int item : {4, 14, 15, 16, 17}) tickets.push_back(Sprite("MainPanel/shopPanel/" + std::to_string(item) + "/Icon"));
  ExpectDistinctArt(tickets);
}

TEST_F(ScreenArtTest, SkillBarLabelsStayInsideTheirFrames) {
  for (int n = 0; n < kTalents; ++n) {
    const std::string button = "MainPanel/skillUsePanel/" + std::to_string(n);
    EXPECT_TRUE(At(button).Contains(At(button + "/Text"))) << n;
    EXPECT_FALSE(At(button + "/icon").Overlaps(At(button + "/Text"))) << n;
  }
}

TEST_F(ScreenArtTest, LockLabelsLeaveTheNamesOfTheLockedChoicesFree) {
  struct Screen {
    const char* button;
    const char* panel;
    int lastChoice;
  };
  record().level = 2;  // the pets button shows from hero level 2
  hub().UpdateUIData();
  for (Screen s : {Screen{"MainPanel/UserBtn", "UserBtnPanel", 5}, Screen{"MainPanel/PetsBtn", "PetsBtnPanel", 8}}) {
    game_.Step(2);  // an earlier screen's toast closes
    engine::HostResult click = game_.Click(s.button);
    ASSERT_TRUE(click.ok) << s.button << ": " << click.error;
    for (int k = 2; k <= s.lastChoice; ++k) {
      const std::string choice = std::string(s.panel) + "/D" + std::to_string(k);
      const std::string lock = choice + "/CText_" + std::to_string(k);
      SCOPED_TRACE(lock);
      ASSERT_NE(game_.Find(lock), nullptr);
      ASSERT_TRUE(game_.Find(lock)->activeInHierarchy()) << "locked at level 2";
      EXPECT_FALSE(At(lock).Overlaps(At(choice + "/Word")));
      EXPECT_TRUE(At(lock).Contains(At(lock + "/LockText")));
    }
    engine::PanelManager::Close(s.panel);
  }
}

}  // namespace
