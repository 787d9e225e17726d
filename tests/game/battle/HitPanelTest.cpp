#include "support/BattleFixture.hpp"
#include "engine/core/Random.hpp"
#include "game/battle/HitPanel.hpp"

using game::HitPanel;
using game::HitPanelData;

namespace battle_test {
namespace {

class HitPanelTest : public BattleFixture {
 protected:
  HitPanelTest() {
    d().level = 40;
    mc->shanbi = 9;  // below a quarter of the level: every blow lands
    Blow(0);  // the first open
    Run(0.5f);
    d().hp = 1000;
  }
  void Blow(int atk, bool boss = false, bool reset = false) {
    auto data = std::make_shared<HitPanelData>();
    data->atk = atk;
    data->isBoss = boss;
    data->initPanel = reset;
    engine::PanelManager::Open<HitPanel>(data);
  }
};

TEST_F(HitPanelTest, OneLandedBlowPerWindow) {
  mc->fangyu = 5;
  mc->kangxing = 1;
  Blow(12);  // 12 - 8 is raised to 10
  EXPECT_EQ(d().hp, 990);
  Run(0.3f);
  Blow(100);
  EXPECT_EQ(d().hp, 990);  // ignored
  Run(0.2f);
  Blow(100);
  EXPECT_EQ(d().hp, 898);
  Blow(100, false, true);  // a floor change reopens the window and deals nothing
  EXPECT_EQ(d().hp, 898);
  Blow(100);
  EXPECT_EQ(d().hp, 806);
}

TEST_F(HitPanelTest, NegativeStatusAddsAndCaps) {
  mc->buffTime = 99;
  int landed = 0;
  for (int i = 0; i < 40 && mc->buffTime < 100; ++i, Run(0.5f), ++landed) Blow(0, true);
  EXPECT_FLOAT_EQ(mc->buffTime, 100);
  EXPECT_EQ(d().taskNumber[27], 1);
  int before = d().hp;
  Blow(10);  // regular blow: no roll for the status, 100 / 12 extra
  EXPECT_EQ(before - d().hp, 18);
  mc->buffTime = 5;
  Run(0.5f);
  before = d().hp;
  Blow(10);
  EXPECT_EQ(before - d().hp, 10);
}

TEST_F(HitPanelTest, DodgeOnlyFromAQuarterOfTheLevel) {
  engine::Random::Seed(3);
  int dodged = 0;
  for (int i = 0; i < 60; ++i) dodged += HitPanel::Lands() ? 0 : 1;
  EXPECT_EQ(dodged, 0);
  mc->shanbi = 10;  // a quarter of the level or more: a draw of 70 or more dodges
  for (int i = 0; i < 60; ++i) dodged += HitPanel::Lands() ? 0 : 1;
  EXPECT_GT(dodged, 0);
  EXPECT_LT(dodged, 60);
  int before = d().hp;
  for (int i = 0; i < 30; ++i, Run(0.5f)) Blow(10);
  EXPECT_GT(d().hp, before - 300);  // some blows were dodged and took nothing
  EXPECT_LT(d().hp, before);
}

// The red overlay shows a landed blow only, and goes off when its window ends, whatever came
// between: dodges, ignored blows and a floor change's reset.
TEST_F(HitPanelTest, OverlayShowsLandedBlowsAndAlwaysEnds) {
  engine::Random::Seed(5);
  mc->shanbi = 10;  // a quarter of the level: some blows are dodged
  engine::GameObject* overlay = engine::PanelManager::Get<HitPanel>()->HitShader;
  ASSERT_NE(overlay, nullptr);
  int dodges = 0, landed = 0;
  for (int i = 0; i < 40; ++i) {
    const int before = d().hp;
    Blow(10);
    const bool hit = d().hp < before;
    (hit ? landed : dodges) += 1;
    EXPECT_EQ(overlay->activeSelf(), hit) << "blow " << i;
    if (i % 3 == 0) Blow(10);  // ignored inside the window, or another try after a dodge
    if (i % 5 == 0) Blow(0, false, true);
    Run(0.5f);
    EXPECT_FALSE(overlay->activeSelf()) << "blow " << i;
  }
  EXPECT_GT(dodges, 0);
  EXPECT_GT(landed, 0);
}

}  // namespace
}  // namespace battle_test
