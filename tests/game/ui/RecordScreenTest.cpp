// The record base of the screens that are not dialogs, on a probe screen over the identity
// notice's layout: the record adopted before the screen's own steps and dropped on close, and
// none of a dialog's way of coming up.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/PanelManager.hpp"
#include "game/screens/TempBagBtnPanel.hpp"
#include "game/ui/RecordScreen.hpp"
#include "support/HubFixture.hpp"
#include "support/ProbeData.hpp"

namespace {

using engine::PanelManager;

using test::ProbeData;

class RecordProbe : public game::RecordScreen<ProbeData> {
 public:
  static constexpr const char* kName = "IdentifoerPanel";
  int inits = 0;
  int opens = 0;
  int seenAtInit = -1;  // the record's value as the screen's own steps saw it
  int seenAtOpen = -1;

 private:
  void Init() override {
    ++inits;
    seenAtInit = data_->value;
  }
  void Open() override {
    ++opens;
    seenAtOpen = data_->value;
  }
};

class RecordScreenTest : public HubFixture {
 protected:
  void SetUp() override { Boot(); }
  static std::shared_ptr<ProbeData> Value(int v) { return ProbeData::Value(v); }
};

TEST_F(RecordScreenTest, AdoptsTheRecordBeforeItsOwnStepsAndDropsItOnClose) {
  RecordProbe* probe = PanelManager::Open<RecordProbe>(Value(5));
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->seenAtInit, 5);
  EXPECT_EQ(probe->seenAtOpen, 5);
  PanelManager::Open<RecordProbe>(std::make_shared<engine::PanelData>());
  EXPECT_EQ(probe->seenAtOpen, 0) << "a foreign record is replaced by a fresh one";
  EXPECT_EQ(probe->inits, 1);
  EXPECT_EQ(probe->opens, 2);
  auto last = Value(7);
  std::weak_ptr<ProbeData> held = last;
  PanelManager::Open<RecordProbe>(std::move(last));
  PanelManager::Close(RecordProbe::kName);
  EXPECT_TRUE(held.expired());
}

TEST_F(RecordScreenTest, ComesUpAsItIsAndLeavesTheOpenDialog) {
  PanelManager::Open<game::TempBagBtnPanel>();
  game->Step(0.4);  // past the dialog's pop-in
  RecordProbe* probe = PanelManager::Open<RecordProbe>(Value(1));
  ASSERT_NE(probe, nullptr);
  EXPECT_TRUE(PanelManager::IsOpen(game::TempBagBtnPanel::kName)) << "it closes no dialog";
  EXPECT_GT(probe->transform().localScale.x, 0.f) << "it does not pop in from zero";
}

}  // namespace
