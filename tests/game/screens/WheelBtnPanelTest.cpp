// The lucky wheel: every slot's stop angle and prize, the day's prices, the hub keeping the prize
// hidden until the wheel stops, a wheel closed or a game ended during the turn, and the frame round
// the won sector leaving its label whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/sdl/Screenshot.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/DailyBtnPanel.hpp"
#include "support/CanvasBox.hpp"
#include "support/HubFixture.hpp"
#include "support/ShotPixel.hpp"
#include "game/screens/WheelBtnPanel.hpp"

namespace {

using game::MainData;
using game::WheelBtnPanel;

// What the wheel's prizes can change.
struct Holdings {
  // Potions and the first four entry counters are each summed, since those prizes are random in
  // kind. No prize is expected to touch refineEntries, so a change there makes the comparison
  // fail.
  int64_t potions = 0, entries = 0, refineEntries = 0, gem = 0, bag = 0, coin = 0, ss = 0, exp = 0;
  static Holdings Of(const MainData& d) {
    return {std::accumulate(d.ys.begin(), d.ys.end(), int64_t{0}), int64_t{d.fb[0]} + d.fb[1] + d.fb[2] + d.fb[3],
            d.fb[4], d.gem, static_cast<int64_t>(d.zhuangbeiList.size()), d.coin, d.ss, d.exp};
  }
  bool operator==(const Holdings&) const = default;
};

// The toasts by sector, for a hero of level 30.
const char* const kToasts[] = {"随机药水+1", "随机挑战次数+1", "钻石+120", "随机装备+1",
                               "随机金币+5000", "钻石+80", "天赋残卷+5", "随机经验+1200"};

// The holdings after the prize of a sector, for a hero of the given level.
Holdings AfterPrize(Holdings h, int sector, int level) {
  switch (sector) {
    case 0: ++h.potions; break;
    case 1: ++h.entries; break;
    case 2: h.gem += 120; break;
    case 3: ++h.bag; break;
    case 4: h.coin += 5000; break;
    case 5: h.gem += 80; break;
    case 6: h.ss += 5; break;
    // Experience is the one prize that follows the level: 40 * 30 = 1200, the number in the last
    // toast.
    default: h.exp += 40 * level; break;
  }
  return h;
}

class WheelBtnPanelTest : public HubFixture {
 protected:
  void SetUp() override {
    Boot([](MainData& d) {
      d.guideType = 1;
      d.level = 30;
      d.exp = 0;
    });
    StartHub();
  }
  WheelBtnPanel* Open() {
    EXPECT_TRUE(game->Click("MainPanel/wheelBtn").ok);
    game->Step(WheelBtnPanel::kPopInSeconds + 0.05);  // popped in: its buttons take clicks
    return engine::PanelManager::Get<WheelBtnPanel>();
  }
  std::string Toast() const { return game->Text("TipMessage/TipText"); }
};

// A label's pixels on a 1:1 shot of the canvas: where its text is drawn, found by drawing the
// frame with and without the text, and the shot with the text, to compare another one against.
class LabelPixels {
 public:
  LabelPixels(engine::Screenshot& shot, engine::Text& label) : shot_(shot) {
    const Box box = BoxOf(label.gameObject());
    left_ = static_cast<int>(box.left) + kHalfWidth;
    top_ = kHalfHeight - static_cast<int>(box.top);
    width_ = static_cast<int>(box.right - box.left);
    height_ = static_cast<int>(box.top - box.bottom);
    const std::string text = label.text;
    label.text.clear();
    const std::vector<engine::Rgb> bare = Read();
    label.text = text;
    drawn_ = Read();
    for (size_t i = 0; i < drawn_.size(); ++i) glyph_.push_back(drawn_[i] != bare[i]);
  }
  bool HasText() const { return std::count(glyph_.begin(), glyph_.end(), true) > 0; }
  // The pixels that differ from the first shot within kReach of the text: what would run into it.
  int ChangedNearText() {
    const std::vector<engine::Rgb> now = Read();
    int changed = 0;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        if (now[Index(x, y)] != drawn_[Index(x, y)] && NearText(x, y)) ++changed;
    return changed;
  }

 private:
  static constexpr int kHalfWidth = 540, kHalfHeight = 960, kReach = 3;
  size_t Index(int x, int y) const { return static_cast<size_t>(y * width_ + x); }
  bool NearText(int x, int y) const {
    for (int dy = -kReach; dy <= kReach; ++dy)
      for (int dx = -kReach; dx <= kReach; ++dx) {
        const int nx = x + dx, ny = y + dy;
        if (nx >= 0 && ny >= 0 && nx < width_ && ny < height_ && glyph_[Index(nx, ny)]) return true;
      }
    return false;
  }
  std::vector<engine::Rgb> Read() {
    shot_.Draw();
    std::vector<engine::Rgb> pixels;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) pixels.push_back(engine::PixelOf(shot_.surface(), left_ + x, top_ + y));
    return pixels;
  }

  engine::Screenshot& shot_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::vector<engine::Rgb> drawn_;
  std::vector<bool> glyph_;
};

TEST(WheelSlots, EverySlotStopsOnItsSector) {
  // The 20 slots share the 8 sectors unevenly: sectors 1 and 4 own five each, 0 owns four, 6 owns
  // two and the others one.
  const int sectorOfSlot[WheelBtnPanel::kSlots] = {5, 2, 7, 3, 6, 6, 0, 0, 0, 0, 4, 4, 4, 4, 4, 1, 1, 1, 1, 1};
  for (int slot = 0; slot < WheelBtnPanel::kSlots; ++slot)
    EXPECT_EQ(WheelBtnPanel::SectorAt(WheelBtnPanel::StopAngle(slot)), sectorOfSlot[slot]) << "slot " << slot;
  const struct {
    // Sectors are 45 degrees wide and centred on multiples of 45, so sector 0 runs from 337.5 up
    // to but not including 22.5. Negative angles and whole turns must come back into the circle,
    // -1440 being four turns backwards.
    float angle;
    int sector;
  } readings[] = {{359.99f, 0}, {-0.01f, 0}, {22.49f, 0}, {22.5f, 1}, {337.5f, 0}, {337.49f, 7}, {180, 4}, {-1440, 0}};
  for (auto r : readings) EXPECT_EQ(WheelBtnPanel::SectorAt(r.angle), r.sector) << r.angle;
}

TEST_F(WheelBtnPanelTest, EverySlotPaysItsSectorsPrize) {
  MainData& d = Record();
  for (int slot = 0; slot < WheelBtnPanel::kSlots; ++slot) {
    SCOPED_TRACE(slot);
    int sector = WheelBtnPanel::SectorAt(WheelBtnPanel::StopAngle(slot));
    Holdings before = Holdings::Of(d);
    // PayPrize pays and returns the toast's text with no wheel open, so the prizes are checked
    // here without a turn.
    EXPECT_EQ(WheelBtnPanel::PayPrize(sector), kToasts[sector]);
    EXPECT_EQ(Holdings::Of(d), AfterPrize(before, sector, d.level));
  }
}

TEST_F(WheelBtnPanelTest, EachSectorsCellShowsThePrizeItPays) {
  struct Cell {
    const char* icon;
    const char* name;
  };
  const Cell cells[WheelBtnPanel::kSectors] = {{"Good_101_5", "随机药水"}, {"ui/icon_map", "挑战次数+1"},
                                               {"Good_100_2", "钻石+120"},  {"Good_3_7", "随机装备"},
                                               {"Good_100_1", "金币+5000"}, {"Good_100_2", "钻石+80"},
                                               {"Good_100_3", "天赋残卷+5"}, {"Good_100_0", "随机经验"}};
  WheelBtnPanel* wheel = Open();
  ASSERT_NE(wheel, nullptr);
  for (int s = 0; s < WheelBtnPanel::kSectors; ++s) {
    SCOPED_TRACE(s);
    const std::string cell = "WheelBtnPanel/Frame/Prize" + std::to_string(s);
    EXPECT_EQ(game->Text(cell + "/Name"), cells[s].name);
    engine::GameObject* icon = game->Find(cell + "/Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetComponent<engine::Image>()->sprite, cells[s].icon);
  }
}

TEST_F(WheelBtnPanelTest, ADaysSpinsCostFifteenMoreUpTo105AndStopWithThePrizeUnderThePointer) {
  MainData& d = Record();
  ASSERT_EQ(d.prize, 0) << "the first reading's reset makes the first spin free";
  WheelBtnPanel* wheel = Open();
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(wheel->StartName->text, "免费");
  // A spin raises the next price by 15 until it stays at 105, hence the two equal rows at the end.
  for (int cost : {0, 15, 30, 45, 60, 75, 90, 105, 105}) {
    SCOPED_TRACE(cost);
    EXPECT_EQ(d.prize, cost);
    d.gem = cost;  // exactly the price
    Holdings before = Holdings::Of(d);
    // The diamonds equal the price, so paying leaves 0, and a diamond prize then shows as exactly
    // 80 or 120.
    before.gem = 0;
    ASSERT_TRUE(game->Click("WheelBtnPanel/StartBtn").ok);
    Holdings paid = Holdings::Of(d);  // the battle goes on during the turn: compare before it runs
    EXPECT_FALSE(wheel->StartBtn->interactable);
    ASSERT_TRUE(game->Click("WheelBtnPanel/ShopCloseBtn").ok);
    EXPECT_TRUE(engine::PanelManager::IsOpen("WheelBtnPanel")) << "the close controls wait for the prize";
    std::optional<MainData> saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->gem, d.gem) << "what the spin spent is saved at once";
    game->Step(WheelBtnPanel::kTurnSeconds + 0.2);
    EXPECT_TRUE(wheel->StartBtn->interactable);
    EXPECT_TRUE(wheel->bgCanClick);
    float angle = wheel->Middle->transform().localEulerZ;
    EXPECT_GE(angle, 0);
    EXPECT_LT(angle, 360);
    EXPECT_EQ(WheelBtnPanel::SectorAt(angle), wheel->sector);
    EXPECT_FLOAT_EQ(wheel->MiddleKuang->transform().eulerZ(), wheel->sector * 45.0f);
    // The prize is in the record from the moment of the press, and the turn only shows it.
    // Comparing the holdings read then with the sector the wheel stops on proves that the sector
    // shown is the one paid.
    EXPECT_EQ(paid, AfterPrize(before, wheel->sector, d.level));
    EXPECT_EQ(wheel->StartName->text, std::to_string(d.prize) + "钻石");
    game->Step(1.6);  // the toast closes
  }
  // One short of the top price: nothing is charged and the button stays usable.
  d.gem = 104;
  ASSERT_TRUE(game->Click("WheelBtnPanel/StartBtn").ok);
  EXPECT_EQ(Toast(), "钻石不足");
  EXPECT_EQ(d.gem, 104);
  EXPECT_TRUE(wheel->StartBtn->interactable);
}

// Another dialog closes the wheel mid-turn: the prize is paid, said and saved, and nothing runs
// on the destroyed wheel.
TEST_F(WheelBtnPanelTest, AWheelClosedDuringTheTurnHasPaidItsPrize) {
  MainData& d = Record();
  d.gem = 15;
  d.prize = 15;
  Holdings before = Holdings::Of(d);
  before.gem = 0;
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(game->Click("WheelBtnPanel/StartBtn").ok);
  // Read before any step, so it holds just what the press itself has charged and paid.
  Holdings afterSpin = Holdings::Of(d);
  game->Step(1);
  engine::PanelManager::Open<game::DailyBtnPanel>(nullptr);  // a dialog that closes the others
  EXPECT_FALSE(engine::PanelManager::IsOpen("WheelBtnPanel"));
  EXPECT_EQ(d.prize, 30);
  std::string toast = Toast();
  // The closed wheel's sector can no longer be read, so the prize is found by trying each one. The
  // eight change the holdings in different ways, so at most one fits.
  int paid = -1;
  for (int s = 0; s < WheelBtnPanel::kSectors; ++s)
    if (afterSpin == AfterPrize(before, s, d.level)) paid = s;
  ASSERT_GE(paid, 0) << "one sector's prize was paid";
  EXPECT_EQ(toast, kToasts[paid]) << "and announced";
  // Longer than the turn, so that work left over from the destroyed wheel would run here.
  game->Step(WheelBtnPanel::kTurnSeconds + 1);
  engine::PanelManager::Close("DailyBtnPanel");
  WheelBtnPanel* again = Open();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->StartName->text, "30钻石");
  EXPECT_TRUE(again->bgCanClick);
}

// The prize is paid and saved at the spin, but the hub's coins and diamonds show it only when
// the turn ends or the wheel is closed. Free spins until coins or diamonds were won both ways.
TEST_F(WheelBtnPanelTest, TheHubShowsThePrizeOnlyWhenTheWheelStops) {
  MainData& d = Record();
  auto shown = [this] { return game->Text("MainPanel/GemNumber") + " " + game->Text("MainPanel/CoinNumber"); };
  auto held = [&d] { return std::to_string(d.gem) + " " + std::to_string(d.coin); };
  int won[2] = {0, 0};  // spins that paid coins or diamonds: left to stop, closed mid-turn
  for (int spin = 0; spin < 40 && (won[0] == 0 || won[1] == 0); ++spin) {
    SCOPED_TRACE(spin);
    bool closeEarly = spin % 2 == 1;
    WheelBtnPanel* wheel = engine::PanelManager::Get<WheelBtnPanel>();
    if (!wheel) wheel = Open();
    ASSERT_NE(wheel, nullptr);
    d.prize = 0;
    game->Step(0.1);
    std::string before = shown();
    int64_t money = int64_t{d.gem} + d.coin;
    ASSERT_TRUE(game->Click("WheelBtnPanel/StartBtn").ok);
    if (int64_t{d.gem} + d.coin == money) {  // not a coin or diamond prize
      game->Step(WheelBtnPanel::kTurnSeconds + 1.6);
      continue;
    }
    ++won[closeEarly];
    std::optional<MainData> saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->gem, d.gem) << "the prize is saved at the spin";
    EXPECT_EQ(saved->coin, d.coin);
    for (int frame = 0; wheel && !wheel->bgCanClick && frame < 300; ++frame) {
      EXPECT_EQ(shown(), before) << "frame " << frame << " of the turn";
      if (closeEarly && frame == 60) {
        engine::PanelManager::Close("WheelBtnPanel");
        wheel = nullptr;
      } else {
        game->Step(1.0 / 60);
      }
    }
    EXPECT_EQ(shown(), held()) << "shown as the wheel stops or closes";
    engine::PanelManager::Close("WheelBtnPanel");
    game->Step(1.6);  // the toast closes
  }
  EXPECT_GT(won[0], 0);
  EXPECT_GT(won[1], 0);
}

TEST_F(WheelBtnPanelTest, AGameEndedDuringTheTurnKeepsTheSpinAndItsPrize) {
  MainData& d = Record();
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(game->Click("WheelBtnPanel/StartBtn").ok);
  Holdings afterSpin = Holdings::Of(d);
  game->Restart();
  game->Step(0.1);
  // The record is fetched again after the restart; it can match only if the press had already
  // saved the prize and the new price of 15. The first spin is free, so no diamonds are set up.
  EXPECT_EQ(Holdings::Of(Record()), afterSpin);
  EXPECT_EQ(Record().prize, 15);
}

// The pointer and the frame round the sector under it sit clear of that sector's label: none of
// their lines runs into the text, whatever sector the wheel stops on.
TEST_F(WheelBtnPanelTest, ThePointerAndItsFrameLeaveTheWonLabelWhole) {
  WheelBtnPanel* wheel = Open();
  ASSERT_NE(wheel, nullptr);
  engine::Screenshot shot;
  for (int sector = 0; sector < WheelBtnPanel::kSectors; ++sector) {
    SCOPED_TRACE(sector);
    auto* label = game->Find("WheelBtnPanel/Prize" + std::to_string(sector) + "/Name")->GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr);
    for (engine::GameObject* marker : {wheel->Middle, wheel->MiddleKuang}) marker->SetActive(false);
    LabelPixels pixels(shot, *label);
    ASSERT_TRUE(pixels.HasText());
    for (engine::GameObject* marker : {wheel->Middle, wheel->MiddleKuang}) {
      marker->SetActive(true);
      marker->transform().SetEulerZ(static_cast<float>(sector) * 45.0f);  // where a stop on it leaves them
    }
    EXPECT_EQ(pixels.ChangedNearText(), 0) << label->text;
  }
}

}  // namespace
