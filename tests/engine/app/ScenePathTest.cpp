#include "engine/app/ScenePath.hpp"

#include <gtest/gtest.h>

#include "engine/app/Engine.hpp"
#include "engine/core/GameObject.hpp"

namespace engine {
namespace {

// UIRoot/MainPanel/Bag/Slots/Item and a second, inactive Panel/Btn; plus a decoy "Btn" early on.
struct ScenePathTest : ::testing::Test {
  Engine engine;
  GameObject* uiRoot = GameObject::New("UIRoot");
  GameObject* decoy = GameObject::New("Btn", &uiRoot->transform());
  GameObject* main = GameObject::New("MainPanel", &uiRoot->transform());
  GameObject* bag = GameObject::New("Bag", &main->transform());
  GameObject* slots = GameObject::New("Slots", &bag->transform());
  GameObject* item = GameObject::New("Item", &slots->transform());
  GameObject* panelA = GameObject::New("Panel", &uiRoot->transform());
  GameObject* panelB = GameObject::New("Panel", &uiRoot->transform());
  GameObject* btnB = GameObject::New("Btn", &panelB->transform());
};

TEST_F(ScenePathTest, WalksDescendantsNotOnlyChildren) {
  EXPECT_EQ(ScenePath::Find("UIRoot"), uiRoot);
  EXPECT_EQ(ScenePath::Find("MainPanel"), main);
  EXPECT_EQ(ScenePath::Find("MainPanel/Item"), item);
  EXPECT_EQ(ScenePath::Find("UIRoot/Bag/Item"), item);
  EXPECT_EQ(ScenePath::Find("Btn"), decoy);
}

TEST_F(ScenePathTest, TriesTheNextMatchWhenTheFirstLeadsNowhere) {
  // The first "Panel" has no "Btn" below it; the second does.
  EXPECT_EQ(ScenePath::Find("Panel/Btn"), btnB);
}

TEST_F(ScenePathTest, FindsInactiveObjects) {
  panelB->SetActive(false);
  EXPECT_EQ(ScenePath::Find("Panel/Btn"), btnB);
}

TEST_F(ScenePathTest, PrefersTheVisibleOfTwoNamesakes) {
  // Two "Item"s: the first one hidden, as a hidden list cell before a shown bar button.
  GameObject* bar = GameObject::New("Bar", &uiRoot->transform());
  GameObject* barItem = GameObject::New("Item", &bar->transform());
  bag->SetActive(false);
  EXPECT_EQ(ScenePath::Find("Item"), barItem);
  EXPECT_EQ(ScenePath::Find("UIRoot/Item"), barItem);
  EXPECT_EQ(ScenePath::Find("MainPanel/Item"), item);  // only a hidden one fits the path
  bar->SetActive(false);
  EXPECT_EQ(ScenePath::Find("Item"), item);  // none visible: the first one, as before
  bag->SetActive(true);
  EXPECT_EQ(ScenePath::Find("Item"), item);
}

TEST_F(ScenePathTest, MissesWhatIsNotThere) {
  for (const char* path : {"Nothing/Here", "Item/MainPanel", "MainPanel/", "/MainPanel", "", "Bag//Item"})
    EXPECT_EQ(ScenePath::Find(path), nullptr) << path;
}

TEST_F(ScenePathTest, DestroyedObjectsAreGoneAtOnce) {
  Destroy(bag);
  EXPECT_EQ(ScenePath::Find("MainPanel/Item"), nullptr);
}

}  // namespace
}  // namespace engine
