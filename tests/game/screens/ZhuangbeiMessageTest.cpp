// The equipment detail: equip and unequip against the other hand, lock and decompose, refining
// with its refusals, enchanting, and a set view that can be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/sdl/Screenshot.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "support/CanvasBox.hpp"
#include "support/NewGameFixture.hpp"
#include "support/ShotPixel.hpp"
#include "game/ui/ZhuangbeiList.hpp"
#include "game/screens/ZhuangbeiMessage.hpp"

namespace {

using game::ZhuangbeiData;
using game::ZhuangbeiMessage;

// Starts from an empty bag on top of the new game, so a test knows each item in it by what it
// added itself.
class ZhuangbeiMessageTest : public NewGameFixture {
 protected:
  void SetUp() override {
    NewGameFixture::SetUp();
    // An ASSERT that fails in the base SetUp returns from that function alone, so the failure is
    // checked again before the record is touched.
    if (HasFatalFailure()) return;
    record().zhuangbeiList.clear();
  }

  // Puts an item into the bag and returns a reference into the vector. A later Add can reallocate
  // the vector, so use the reference before adding again, or look the item up by id. Without an id
  // the item is named after the bag's size: the first is "id0". Type 0 borrows the picture name of
  // type 1, "Good_1_1".
  ZhuangbeiData& Add(int type, int star = 3, std::string id = "") {
    ZhuangbeiData item;
    item.name = "Good_" + std::to_string(type == 0 ? 1 : type) + "_1";
    item.type = type;
    item.star = star;
    item.level = 10;
    item.isNew = false;
    item.shuxing[1] = 5;
    item.id = id.empty() ? "id" + std::to_string(record().zhuangbeiList.size()) : id;
    record().zhuangbeiList.push_back(item);
    return record().zhuangbeiList.back();
  }
  // The screen gets the item's id and whether it is worn at this moment, so equipping has to
  // happen before this call for the screen to offer unequipping.
  ZhuangbeiMessage* Open(const ZhuangbeiData& item) {
    auto data = std::make_shared<game::ZhuangbeiMessageData>();
    data->zb_id = item.id;
    data->isAdd = game::ZhuangbeiList::IsWorn(item.id);
    return engine::PanelManager::Open<ZhuangbeiMessage>(data);
  }
  // The ASSERT leaves only this helper when a click is refused; the calling test goes on.
  void Press(engine::Button* button) { ASSERT_TRUE(button->Click()); }
  std::string Toast() { return game_.Text("TipMessage/TipText"); }
};

TEST_F(ZhuangbeiMessageTest, EquipsIntoTheTypesSlotWithTheOtherHandsToast) {
  struct Case {
    // An otherType of -1 leaves the other hand empty. The slot is where the new item must land.
    int type, otherType, slot;
    const char* toast;
    int resonance;  // -1: no main weapon worn, resonance keeps its earlier value
  };
  // Type 3 goes to slot 0 and resonates beside type 5 but not beside type 6. Type 6 goes to slot
  // 1, and there the toast speaks of the main weapon instead. Type 8 takes slot 2 and gives no
  // toast.
  for (Case c : {Case{3, 5, 0, "武器共鸣", 1}, Case{3, 6, 0, "武器未共鸣", 0}, Case{5, -1, 1, "武器共鸣", -1},
                 Case{6, 4, 1, "主武器未共鸣", 0}, Case{0, 1, 1, "武器共鸣", 1}, Case{2, 6, 0, "武器共鸣", 1},
                 Case{8, -1, 2, "", -1}}) {
    SCOPED_TRACE(c.type);
    record().zhuangbeiList.clear();
    record().zhuangbeiAdd.assign(6, "");
    // Slots 0 and 1 are the two hands. A type worn in slot 0 looks at slot 1, and the rest look at
    // slot 0.
    int otherSlot = ZhuangbeiMessage::WornSlot(c.type) == 0 ? 1 : 0;
    // The other hand's item is added before the new one, because the second Add may move the
    // vector and only the last reference is kept.
    if (c.otherType >= 0) record().zhuangbeiAdd[otherSlot] = Add(c.otherType, 3, "other").id;
    ZhuangbeiData& item = Add(c.type, 6, "new");
    game_.Step(2);  // any earlier toast closes
    ZhuangbeiMessage* screen = Open(item);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->YesBtnName->text, "装备");
    Press(screen->YesBtn);
    EXPECT_EQ(record().zhuangbeiAdd[c.slot], "new");
    EXPECT_EQ(Toast(), c.toast);
    if (c.resonance >= 0) {
      EXPECT_EQ(game::MainController::Instance->zbActivate, c.resonance == 1);
    }
    // Equipping also locks the item, which the next test builds on.
    EXPECT_TRUE(game::ZhuangbeiList::FindItem("new")->isLock);
    game_.Step(0.1);
  }
}

// Walks one item through the refusals in order: worn and locked, worn and unlocked, then taken off
// but still locked. Only with both obstacles gone does the decompose button get as far as its
// question.
TEST_F(ZhuangbeiMessageTest, UnequipKeepsTheLockAndDecomposeWaitsForUnlocking) {
  ZhuangbeiData& item = Add(8, 5);
  item.fumo = {40, 30, 25, 0};
  Press(Open(item)->YesBtn);
  game_.Step(0.1);
  ZhuangbeiMessage* screen = Open(*game::ZhuangbeiList::FindItem(item.id));
  EXPECT_EQ(screen->YesBtnName->text, "卸下");
  // The item is both worn and locked here, and the toast names the lock, so the lock is checked
  // first.
  Press(screen->NoBtn);
  EXPECT_EQ(Toast(), "锁定中无法分解");
  Press(screen->ZLockBtn);
  Press(screen->NoBtn);
  EXPECT_EQ(Toast(), "装备中无法分解");
  // Locked again by hand, so that the unequip which follows has a lock to keep.
  Press(screen->ZLockBtn);
  Press(screen->YesBtn);
  EXPECT_EQ(record().zhuangbeiAdd[2], "");
  game_.Step(0.1);
  screen = Open(*game::ZhuangbeiList::FindItem("id0"));
  EXPECT_EQ(screen->YesBtnName->text, "装备");
  Press(screen->NoBtn);
  EXPECT_EQ(Toast(), "锁定中无法分解") << "unequipping keeps the lock";
  Press(screen->ZLockBtn);
  Press(screen->NoBtn);
  // The button only opens the dialog; the item goes once the dialog is confirmed.
  EXPECT_TRUE(screen->dialog.Dialog->activeSelf());
}

TEST_F(ZhuangbeiMessageTest, DecomposePaysByStarsAndEnchantTotal) {
  struct Case {
    int star, fumo, coin, gem;
  };
  // Two stars pay 200 coins and the rows from three stars up pay 400. Gems appear only in the
  // five-star rows, where the sums agree with one gem for each full 20 enchant points: 30 gives 1
  // and 95 gives 4. Experience equals the item's level, 12.
  for (Case c : {Case{2, 0, 200, 0}, Case{3, 45, 400, 0}, Case{4, 30, 400, 0}, Case{5, 30, 400, 1}, Case{5, 95, 400, 4}}) {
    // Gives each row its own number in a failure message: five stars with 95 points reads 5095.
    SCOPED_TRACE(c.star * 1000 + c.fumo);
    ZhuangbeiData item;
    item.star = c.star;
    item.level = 12;
    item.fumo = {c.fumo, 0, 0, 0};
    ZhuangbeiMessage::Yield y = ZhuangbeiMessage::DecomposeYield(item);
    EXPECT_EQ(y.coin, c.coin);
    EXPECT_EQ(y.exp, 12);
    EXPECT_EQ(y.gem, c.gem);
  }
  ZhuangbeiData& item = Add(7, 5);
  item.fumo = {95, 0, 0, 0};
  // The purse is noted first, so the test does not depend on what a new game starts with. The item
  // repeats the table's last row and must therefore pay 400 and 4 through the screen too.
  int coin = record().coin, gem = record().gem;
  ZhuangbeiMessage* screen = Open(item);
  Press(screen->NoBtn);
  Press(screen->dialog.DialogYesBtn);
  // From here the reference to the item is dead, since its element has left the vector.
  EXPECT_TRUE(record().zhuangbeiList.empty());
  EXPECT_EQ(record().coin, coin + 400);
  EXPECT_EQ(record().gem, gem + 4);
  EXPECT_EQ(Toast(), "分解获得:金币+400 钻石+4");
}

TEST_F(ZhuangbeiMessageTest, RefineRefusalsSpendNoStone) {
  struct Case {
    int kind;
    const char* need;
    int star, level, heroLevel;
    const char* toast;
  };
  // Each row sits exactly on the limit that refuses it. A need of 10 on a level 10 item cannot
  // drop further, and level 15 with a level 10 hero is already the allowed five above. The hero of
  // level 1000 in the third row keeps that hero limit out of the way, so the top level of 999 is
  // what refuses.
  for (Case c : {Case{2, "敏捷10", 3, 10, 1, "不能低于装备等级"}, Case{3, "无", 10, 10, 1, "装备已经满星"},
                 Case{4, "无", 3, 999, 1000, "已经满级"}, Case{4, "无", 3, 15, 10, "不能超过冒险等级5级"}}) {
    SCOPED_TRACE(c.toast);
    record().zhuangbeiList.clear();
    // One stone of each of the six kinds, so a stone wrongly spent would show as 0.
    record().hs.assign(6, 1);
    record().level = c.heroLevel;
    ZhuangbeiData& item = Add(3, c.star);
    item.need = c.need;
    item.level = c.level;
    ZhuangbeiMessage* screen = Open(item);
    Press(screen->XiLianBtn);
    Press(screen->HS[c.kind]);
    Press(screen->XiLianStartBtn);
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(record().hs[c.kind], 1);
    engine::PanelManager::Close<ZhuangbeiMessage>();
  }
  // No kind is picked by hand this time: whichever one the screen starts with has no stones.
  record().hs.assign(6, 0);
  ZhuangbeiMessage* screen = Open(Add(3));
  Press(screen->XiLianBtn);
  Press(screen->XiLianStartBtn);
  EXPECT_EQ(Toast(), "魂石不足");
}

TEST_F(ZhuangbeiMessageTest, RefineKindsChangeTheItem) {
  record().hs.assign(6, 5);
  record().level = 40;
  ZhuangbeiData& added = Add(3, 3);
  added.need = "敏捷40";
  added.level = 38;
  added.shuxing[2] = -2;
  added.tzType = -1;
  std::string id = added.id;
  // Looks the item up anew at each check, so the test reads what the bag holds now and not an old
  // copy or reference.
  auto item = [&] { return game::ZhuangbeiList::FindItem(id); };
  ZhuangbeiMessage* screen = Open(*item());
  Press(screen->XiLianBtn);
  Press(screen->HS[1]);
  Press(screen->XiLianSaveBtn);  // no roll yet: nothing to write
  EXPECT_EQ(item()->tzType, -1);
  Press(screen->HS[2]);
  Press(screen->XiLianStartBtn);
  // The need falls by two, from 40 to 38, and now equals the item's level, so the second press is
  // refused.
  EXPECT_EQ(item()->need, "敏捷38");
  Press(screen->XiLianStartBtn);
  EXPECT_EQ(Toast(), "不能低于装备等级");
  Press(screen->HS[3]);
  Press(screen->XiLianStartBtn);
  // A star raises the stats that are not zero by one, 5 to 6 and -2 to -1, while a zero stat stays
  // zero.
  EXPECT_EQ(item()->star, 4);
  EXPECT_EQ(item()->shuxing[1], 6);
  EXPECT_EQ(item()->shuxing[2], -1) << "a negative stat grows as well";
  EXPECT_EQ(item()->shuxing[3], 0);
  Press(screen->HS[4]);
  Press(screen->XiLianStartBtn);
  EXPECT_EQ(item()->level, 39);
  Press(screen->HS[0]);
  Press(screen->XiLianStartBtn);
  // Taken after the roll but before saving, because the rolled stat reaches the item only through
  // the save button.
  auto before = item()->shuxing;
  Press(screen->XiLianSaveBtn);
  Press(screen->XiLianSaveBtn);
  int changed = 0;
  // Each comparison adds 0 or 1, so this counts the stats that differ after two saves.
  for (size_t j = 0; j < before.size(); ++j) changed += item()->shuxing[j] != before[j];
  EXPECT_LE(changed, 1) << "a roll is applied once";
  // Kinds 0, 2, 3 and 4 cost one stone each. The refused second press of kind 2 and the save
  // without a roll on kind 1 cost nothing.
  EXPECT_EQ(record().hs, (std::vector<int32_t>{4, 5, 4, 4, 4, 5}));
  Press(screen->HS[5]);
  Press(screen->XiLianStartBtn);
  // Finding the prefix at position 0 means the new name still belongs to type 3; the number after
  // it is left open. This kind also closes the screen.
  EXPECT_EQ(item()->name.rfind("Good_3_", 0), 0u);
  EXPECT_FALSE(engine::PanelManager::IsOpen("ZhuangbeiMessage"));
}

TEST_F(ZhuangbeiMessageTest, EnchantPricesAndCap) {
  struct Case {
    std::vector<int32_t> fumo;
    int price;
  };
  // The price follows how many lines have reached 100: none costs 25, one costs 50 and three cost
  // 100. A line at 99 does not count yet.
  for (const Case& c : {Case{{99, 0, 0, 0}, 25}, Case{{100, 0, 0, 0}, 50}, Case{{100, 100, 100, 0}, 100}}) {
    ZhuangbeiData item;
    item.fumo = c.fumo;
    EXPECT_EQ(ZhuangbeiMessage::FumoPrice(item), c.price);
  }
  ZhuangbeiData& item = Add(7);
  item.fumo = {95, 100, 100, 100};
  record().gem = 25;
  ZhuangbeiMessage* screen = Open(item);
  Press(screen->FumoBtn[0]);
  EXPECT_EQ(screen->FumoText->text, "消耗100钻石附魔");
  // Holding exactly the price of 100 is still refused, so the purse has to exceed it.
  record().gem = 100;
  Press(screen->FumoStartBtn);
  EXPECT_EQ(Toast(), "钻石不足");
  record().gem = 10'000;
  // The gain per press is not fixed here, so the loop runs until the label says full, with 40
  // presses as a stop. Even 40 presses at 100 cost 4,000 of the 10,000 gems, so the purse cannot
  // end the loop early.
  for (int i = 0; i < 40 && screen->FumoText->text != "附魔已满"; ++i) Press(screen->FumoStartBtn);
  EXPECT_EQ(game::ZhuangbeiList::FindItem(item.id)->fumo, (std::vector<int32_t>{100, 100, 100, 100}));
  int gem = record().gem;
  Press(screen->FumoStartBtn);
  EXPECT_EQ(record().gem, gem) << "a full item is not enchanted";
}

// Relative luminance of an sRGB colour with channels 0..1.
double Luminance(double r, double g, double b) {
  // Undoes the sRGB curve, since brightness adds up only in linear light. The three weights sum to
  // 1, so white comes out as 1.0.
  auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}
// The ratio is the same whichever colour comes first. White against black gives 1.05 / 0.05 = 21,
// and equal colours give 1.
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

TEST_F(ZhuangbeiMessageTest, TheSetViewsPanelLetsItsActiveLineAndTitleBeRead) {
  record().zhuangbeiAdd.assign(6, "");
  Add(3, 3, "sword");
  Add(5, 3, "shield");
  // Two worn pieces of the same set switch on its two-piece bonus, whose line is then written in
  // white.
  for (ZhuangbeiData& piece : record().zhuangbeiList) piece.tzType = 2;
  record().zhuangbeiAdd[0] = "sword";
  record().zhuangbeiAdd[1] = "shield";
  ZhuangbeiMessage* screen = Open(record().zhuangbeiList.front());
  ASSERT_NE(screen, nullptr);
  Press(screen->ZSuitBg);
  game_.Step(0.5);  // the screen's pop-in
  ASSERT_TRUE(screen->Suit->activeSelf());
  ASSERT_NE(screen->SuitText->text.find("<color=#FFFFFF>生命+10%[2件]</color>"), std::string::npos);
  // The panel behind the text: the label's box drawn without its text, by its middle brightness.
  const std::string text = screen->SuitText->text;
  // The label is emptied only for the drawing, so that no letter is sampled as background, and its
  // text is put back afterwards.
  screen->SuitText->text.clear();
  engine::Screenshot shot;
  shot.Draw();
  screen->SuitText->text = text;
  const Box box = BoxOf(screen->SuitText->gameObject());
  std::vector<double> panel;
  // The box is measured from the middle of the canvas with y going up, while the picture counts
  // rows from the top. A top edge at 300 is therefore row 960 - 300 = 660. Every fourth pixel in
  // both directions is enough for a middle value.
  for (int y = 960 - static_cast<int>(box.top); y < 960 - static_cast<int>(box.bottom); y += 4)
    for (int x = 540 + static_cast<int>(box.left); x < 540 + static_cast<int>(box.right); x += 4) {
      const engine::Rgb p = engine::PixelOf(shot.surface(), x, y);
      panel.push_back(Luminance(p.r / 255.0, p.g / 255.0, p.b / 255.0));
    }
  // Finds the median without sorting the rest. Unlike an average, it is not pulled away by a few
  // very bright or dark ornaments.
  std::nth_element(panel.begin(), panel.begin() + panel.size() / 2, panel.end());
  const double behind = panel[panel.size() / 2];
  // For white text this means 1.05 / (behind + 0.05) >= 4.5, so the panel's luminance may be at
  // most about 0.18.
  constexpr double kReadable = 4.5;
  EXPECT_GE(Contrast(1.0, behind), kReadable) << "the active line's white";
  const engine::Color title = screen->SuitText->color;
  EXPECT_GE(Contrast(Luminance(title.r, title.g, title.b), behind), kReadable) << "the title's colour";
}

}  // namespace
