// The dialog base on a probe screen over the temporary-bag layout: record adoption, the close
// controls and their refusal, and the record dropped on close.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/PanelManager.hpp"
#include "support/HubFixture.hpp"
#include "support/ProbeData.hpp"
#include "game/ui/DialogScreen.hpp"

namespace {

using engine::PanelManager;

using test::ProbeData;

class ProbeScreen : public game::DialogScreen<ProbeScreen, ProbeData> {
 public:
  static constexpr const char* kName = "TempBagBtnPanel";
  engine::Button* ZCloseBtn = nullptr;
  engine::Button* ZClosePanel = nullptr;
  bool closable = true;
  int inits = 0;
  int opens = 0;
  int seen = -1;  // the record's value as the screen's own open step saw it

  void BindControls(engine::LayoutBinder& binder) override { BIND_CLOSE(binder, ZCloseBtn, ZClosePanel); }

 private:
  void Init() override { ++inits; }
  void Open() override {
    ++opens;
    seen = data_->value;
  }
  bool CanClose() const override { return closable; }
};

class DialogScreenTest : public HubFixture {
 protected:
  void SetUp() override { Boot(); }
  static std::shared_ptr<ProbeData> Value(int v) { return ProbeData::Value(v); }
  static ProbeScreen* Probe() { return PanelManager::Get<ProbeScreen>(); }
  // The backdrop too is clicked by its path: the driver aims at its part outside the card.
  void Press(const std::string& path) {
    auto r = game->Click(path);
    ASSERT_TRUE(r.ok) << path << ": " << r.error;
    game->Step(0.05);
  }
};

TEST_F(DialogScreenTest, AdoptsItsOwnRecordAndReplacesAForeignOneWithAFreshRecord) {
  PanelManager::Open<ProbeScreen>(Value(5));
  ASSERT_NE(Probe(), nullptr);
  EXPECT_EQ(Probe()->seen, 5) << "the record is adopted before the screen's own open step";
  PanelManager::Open<ProbeScreen>(std::make_shared<engine::PanelData>());
  EXPECT_EQ(Probe()->seen, 0);
  EXPECT_EQ(Probe()->data()->value, 0);
  EXPECT_EQ(Probe()->inits, 1);
  EXPECT_EQ(Probe()->opens, 2);
}

TEST_F(DialogScreenTest, CloseControlsCloseUnlessTheScreenRefuses) {
  for (const char* control : {"TempBagBtnPanel/ZCloseBtn", "TempBagBtnPanel/ZClosePanel"}) {
    SCOPED_TRACE(control);
    PanelManager::Open<ProbeScreen>();
    game->Step(0.4);  // past the pop-in
    Probe()->closable = false;
    Press(control);
    ASSERT_TRUE(PanelManager::IsOpen(ProbeScreen::kName)) << "refused while the screen says so";
    Probe()->closable = true;
    Press(control);
    EXPECT_FALSE(PanelManager::IsOpen(ProbeScreen::kName));
  }
}

TEST_F(DialogScreenTest, ClosingDropsTheRecord) {
  auto record = Value(3);
  std::weak_ptr<ProbeData> held = record;
  PanelManager::Open<ProbeScreen>(std::move(record));
  PanelManager::Close(ProbeScreen::kName);
  EXPECT_TRUE(held.expired());
}

}  // namespace
