// The hub's bag tools: paging bounds and the highlight across pages, salvage yields (worn items
// stay), and a sort that hands pooled entries to other items.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "support/NewGameFixture.hpp"
#include "game/ui/ZhuangbeiList.hpp"
#include "game/ui/ZhuangbeiListEntry.hpp"
#include "game/screens/ZhuangbeiMessage.hpp"

namespace {

// Works on an emptied bag, so the positions and ids in the tests follow from the order of adding.
class BagToolsTest : public NewGameFixture {
 protected:
  void SetUp() override {
    NewGameFixture::SetUp();
    if (HasFatalFailure()) return;
    record().zhuangbeiList.clear();
  }
  // The reference points into the vector and holds only until the next Add, so the callers set
  // flags on it at once. Ids count from "id0" by the bag's size, and type and picture are the same
  // throughout.
  game::ZhuangbeiData& Add(int star, int level, std::vector<int32_t> fumo = {0, 0, 0, 0}) {
    game::ZhuangbeiData item;
    item.name = "Good_3_2";
    item.type = 3;
    item.star = star;
    item.level = level;
    item.fumo = fumo;
    item.id = "id" + std::to_string(record().zhuangbeiList.size());
    record().zhuangbeiList.push_back(item);
    return record().zhuangbeiList.back();
  }
};

TEST_F(BagToolsTest, PagingStaysBetweenOneAndTen) {
  auto* list = dynamic_cast<engine::RectTransform*>(hub().zhuangbeiPanel->transform().GetChild(0));
  // Already on page 1, so paging up must change nothing.
  ASSERT_TRUE(game_.Click("MainPanel/zhuangbeiUpBtn").ok);
  EXPECT_EQ(game_.Text("MainPanel/zhuangbeiPointText"), "1");
  // The list's offset is page * 612 - 610: 2 on page 1 and 5510 on page 10.
  EXPECT_FLOAT_EQ(list->anchoredPosition().y, 2);
  ASSERT_TRUE(game_.Click("MainPanel/zhuangbeiDownBtn").ok);
  EXPECT_EQ(game_.Text("MainPanel/zhuangbeiPointText"), "2");
  // From page 2 twelve more steps would reach 14 without the upper bound.
  for (int i = 0; i < 12; ++i) hub().BagPageDown();
  EXPECT_EQ(game_.Text("MainPanel/zhuangbeiPointText"), "10");
  EXPECT_FLOAT_EQ(list->anchoredPosition().y, 10 * 612 - 610);
}

TEST_F(BagToolsTest, HighlightFollowsAClickOnAnotherPage) {
  constexpr int kPerPage = game::ZhuangbeiList::kColumns * game::ZhuangbeiList::kRowsPerPage;
  // One full page and ten more, so that entry kPerPage + 5 exists on page 2.
  for (int i = 0; i < kPerPage + 10; ++i) Add(3, 1);
  hub().RedrawBagList();
  game_.Step(0.1);
  engine::Transform* contents = hub().zhuangbeiPanel->transform().FindDeep("contents");
  // A click on an entry also opens the item's detail, which is closed again so that the hub can be
  // used for the next click.
  auto click = [&](int entry) {
    ASSERT_TRUE(contents->GetChild(entry)->gameObject().GetComponent<engine::Button>()->Click());
    engine::PanelManager::Close<game::ZhuangbeiMessage>();
    game_.Step(0.1);
  };
  click(0);
  hub().BagPageDown();
  click(kPerPage + 5);
  // The list has one highlight object that moves to the clicked entry. Here it has to leave an
  // entry on page 1 that has been scrolled away.
  engine::GameObject* highlight = hub().zhuangbeiPanel->GetComponent<game::ZhuangbeiList>()->click;
  EXPECT_TRUE(highlight->activeInHierarchy());
  // Being active is not enough, since a graphic that is switched off draws nothing. Inactive
  // children are included in the search.
  for (engine::Graphic* g : highlight->GetComponentsInChildren<engine::Graphic>(true)) EXPECT_TRUE(g->enabled());
}

// The bag takes items while it holds 280 or fewer, so it can hold 281: the last page must show the last one.
TEST_F(BagToolsTest, TheFullestBagFitsInTenPages) {
  // Ids run from "id0" to "id280", and nine steps down from page 1 reach page 10, where the last
  // id must be drawn.
  for (int i = 0; i < 281; ++i) Add(3, 1);
  hub().RedrawBagList();
  for (int i = 0; i < 9; ++i) hub().BagPageDown();
  game_.Step(0.1);
  engine::Transform* contents = hub().zhuangbeiPanel->transform().FindDeep("contents");
  engine::GameObject* last = nullptr;
  for (engine::Transform* child : contents->children())
    if (auto* entry = child->gameObject().GetComponent<game::ZB>(); entry && entry->zb_id == "id280")
      last = &child->gameObject();
  ASSERT_NE(last, nullptr);
  ASSERT_TRUE(last->activeInHierarchy());
  for (engine::Graphic* g : last->GetComponentsInChildren<engine::Graphic>(true)) EXPECT_TRUE(g->enabled());
}

TEST_F(BagToolsTest, SalvagePaysByStarsAndLeavesLockedHighAndWornItems) {
  struct Case {
    int star, level;
    std::vector<int32_t> fumo;
    const char* toast;
  };
  // In these rows the experience is the item's level plus one: level 10 pays 11 and level 4 pays
  // 5. The five-star item with 20 + 20 enchant points is the only one that brings gems, 2 of them.
  for (const Case& c : {Case{3, 10, {0, 0, 0, 0}, "分解获得:金币+61经验+11 钻石+0"},
                        Case{5, 20, {20, 20, 0, 0}, "分解获得:金币+121经验+21 钻石+2"},
                        Case{2, 4, {0, 0, 0, 0}, "分解获得:金币+9经验+5 钻石+0"}}) {
    SCOPED_TRACE(c.toast);
    record().zhuangbeiList.clear();
    record().zhuangbeiAdd.assign(6, "");
    // Only this item, "id0", may be salvaged. After it come a locked one, one of eight stars and a
    // worn one, each with its own reason to stay.
    Add(c.star, c.level, c.fumo);
    Add(3, 10).isLock = true;
    Add(8, 10);
    // Written straight into the worn slot, because equipping through the detail screen would lock
    // the item too and the lock alone would then protect it.
    record().zhuangbeiAdd[0] = Add(3, 10).id;  // worn and unlocked by hand
    int coin = record().coin;
    hub().SalvageBag();
    EXPECT_EQ(game_.Text("TipMessage/TipText"), c.toast);
    ASSERT_EQ(record().zhuangbeiList.size(), 3u);
    // With "id1" first and "id3" last among three, the missing one is "id0" and the order is kept.
    EXPECT_EQ(record().zhuangbeiList[0].id, "id1");
    EXPECT_EQ(record().zhuangbeiList[2].id, "id3");
    EXPECT_GT(record().coin, coin);
  }
}

TEST_F(BagToolsTest, SortedEntriesShowTheirOwnItems) {
  // Added in the order 9, 5, so the expected 5, 9 can only come from sorting.
  Add(3, 9).isNew = false;
  Add(3, 5).isNew = false;
  hub().RedrawBagList();
  game_.Step(0.1);
  // The sort key has to be chosen before sorting.
  hub().SelectSortKey(hub().UpdateDialogLevelBtnBg);
  hub().SortBag();
  engine::Transform* contents = hub().zhuangbeiPanel->transform().FindDeep("contents");
  ASSERT_NE(contents, nullptr);
  std::vector<std::string> labels;
  // Reads the labels of the entries themselves, because a sorted record behind entries with old
  // labels would be just as wrong on the screen. Inactive entries are skipped.
  for (engine::Transform* entry : contents->children())
    if (entry->gameObject().activeSelf()) labels.push_back(entry->gameObject().GetComponent<game::ZB>()->levelText->text);
  EXPECT_EQ(labels, (std::vector<std::string>{"Lv5", "Lv9"}));
  EXPECT_EQ(game_.Text("TipMessage/TipText"), "整理完成");
}

}  // namespace
