/*
 * Opens and closes small panels through PanelManager and checks the order of their callbacks, what
 * they receive and where they sit on the canvas. The first Open loads the layout named by kName,
 * binds the controls, and runs OnInit, OnOpen and OnShow before it returns. Opening again reuses
 * the instance and skips OnInit. Close runs OnClose and OnClear and destroys the panel, so the
 * next Open starts afresh. Calls are noted in one global list that the fixture empties for each
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/UiFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"

using namespace engine;

namespace {

struct ProbePanelData : PanelData {
  std::string note;
};
// A record of an unrelated class, for opening ProbePanel with data it can't use.
struct OtherData : PanelData {};

// Kept outside the panel because the list must still be readable after Close has destroyed the
// instance.
std::vector<std::string> steps;

// Records its steps and the note of the record each open brought.
class ProbePanel : public Panel {
 public:
  static constexpr const char* kName = "ProbePanel";
  Button* OkBtn = nullptr;
  Text* OkText = nullptr;
  std::shared_ptr<ProbePanelData> data;

  // Runs before OnInit, which already needs OkBtn to attach its listener.
  void BindControls(LayoutBinder& b) override {
    OkBtn = b.Get<Button>("OkBtn");
    OkText = b.Get<Text>("OkBtn/Text");
  }
  void OnInit(std::shared_ptr<PanelData> d) override {
    steps.push_back("init");
    // The click destroys the panel that owns this very button and listener, so nothing may touch
    // this after CloseSelf.
    OkBtn->onClick.AddListener([this] { CloseSelf(); });
    data = Adopt<ProbePanelData>(d);
  }
  void OnOpen(std::shared_ptr<PanelData> d) override {
    // Adopt gives an empty record when d is null or of another class, which is why data can be
    // used on the next line without a null check.
    data = Adopt<ProbePanelData>(d);
    steps.push_back("open:" + data->note);
  }
  void OnShow(std::shared_ptr<PanelData>) override { steps.push_back("show"); }
  void OnClose() override { steps.push_back("close"); }
  void OnClear() override {
    steps.push_back("clear");
    OkBtn = nullptr;
    data.reset();
  }
};

class OtherPanel : public Panel {
 public:
  static constexpr const char* kName = "OtherPanel";
};

// Its layout lacks the control it binds.
class TypoBinding : public Panel {
 public:
  // Shares OtherPanel's name and therefore its layout, which has no StartBtn and whose OtherBtn
  // carries no Text.
  static constexpr const char* kName = "OtherPanel";
  void BindControls(LayoutBinder& b) override {
    b.Get<Button>("StartBtn");
    b.Get<Text>("OtherBtn");
  }
};

class BrokenPanel : public Panel {
 public:
  static constexpr const char* kName = "BrokenPanel";
};

class MissingPanel : public Panel {
 public:
  static constexpr const char* kName = "NoSuchPanel";
};

// Opens OtherPanel from its own init, as a hub opens a first-run screen over itself.
class OpenerPanel : public Panel {
 public:
  static constexpr const char* kName = "ProbePanel";
  // The inner Open runs to its end while the outer one is still in progress.
  void OnInit(std::shared_ptr<PanelData>) override { PanelManager::Open<OtherPanel>(); }
};

std::shared_ptr<ProbePanelData> Note(std::string n) {
  auto d = std::make_shared<ProbePanelData>();
  d->note = std::move(n);
  return d;
}

class PanelManagerTest : public UiFixture {
 protected:
  PanelManagerTest() { steps.clear(); }
};

TEST_F(PanelManagerTest, OpenRunsInitOnceAndOpenShowEveryTimeBeforeReturning) {
  auto* first = PanelManager::Open<ProbePanel>(Note("a"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(steps, (std::vector<std::string>{"init", "open:a", "show"}));
  EXPECT_EQ(first->gameObject().name, "ProbePanel");
  EXPECT_EQ(first->transform().parent(), &Canvas::Root().transform());
  EXPECT_EQ(first->OkText->text, "<color=#65DB8C>好</color>");

  auto* second = PanelManager::Open<ProbePanel>(Note("b"));
  EXPECT_EQ(second, first);
  // No second "init": a listener added there would otherwise be attached twice.
  EXPECT_EQ(steps, (std::vector<std::string>{"init", "open:a", "show", "open:b", "show"}));
  EXPECT_EQ(PanelManager::Get<ProbePanel>(), first);
  EXPECT_TRUE(PanelManager::IsOpen("ProbePanel"));
}

TEST_F(PanelManagerTest, RecordOfAnotherClassOrNoneIsReplacedByAnEmptyOne) {
  auto* p = PanelManager::Open<ProbePanel>(std::make_shared<OtherData>());
  ASSERT_NE(p->data, nullptr);
  PanelManager::Open<ProbePanel>();
  ASSERT_NE(p->data, nullptr);
  EXPECT_EQ(p->data->note, "");
}

TEST_F(PanelManagerTest, CloseDestroysAndTheNextOpenInitsAFreshInstance) {
  // A Ref turns false once its panel is destroyed; a plain pointer would give no sign of it.
  Ref<ProbePanel> first(PanelManager::Open<ProbePanel>(Note("a")));
  PanelManager::Close<ProbePanel>();
  EXPECT_FALSE(first);
  EXPECT_EQ(PanelManager::Get<ProbePanel>(), nullptr);
  EXPECT_EQ(steps, (std::vector<std::string>{"init", "open:a", "show", "close", "clear"}));

  steps.clear();
  ASSERT_NE(PanelManager::Open<ProbePanel>(Note("b")), nullptr);
  EXPECT_EQ(steps, (std::vector<std::string>{"init", "open:b", "show"}));
  engine.Step(0.1);
  // After a frame only the new instance is left on the canvas, with no remains of the closed one.
  EXPECT_EQ(Canvas::Root().transform().childCount(), 1);
}

TEST_F(PanelManagerTest, ClosingWhatIsNotOpenDoesNothing) {
  PanelManager::Close("ProbePanel");
  PanelManager::Close<OtherPanel>();
  PanelManager::Open<OtherPanel>();
  PanelManager::Close("ProbePanel");
  EXPECT_TRUE(PanelManager::IsOpen("OtherPanel"));
  EXPECT_TRUE(steps.empty());
}

TEST_F(PanelManagerTest, CloseSelfFromAButtonHandler) {
  auto* p = PanelManager::Open<ProbePanel>();
  std::string why;
  ASSERT_TRUE(events.ClickObject(p->OkBtn->gameObject(), &why)) << why;
  EXPECT_FALSE(PanelManager::IsOpen("ProbePanel"));
  // Runs a frame after the panel closed itself inside its own click, to show that nothing left
  // over still reaches for it. From here on p must not be used.
  engine.Step(0.1);
}

TEST_F(PanelManagerTest, LaterOpenedAndReopenedPanelsDrawOnTop) {
  auto* probe = PanelManager::Open<ProbePanel>();
  auto* other = PanelManager::Open<OtherPanel>();
  auto& root = Canvas::Root().transform();
  EXPECT_EQ(root.GetChild(root.childCount() - 1), &other->transform());
  // The centre of the screen: Other's button covers the probe's layout.
  EXPECT_EQ(&events.Raycast({540, 960})->transform(), root.Find("OtherPanel/OtherBtn"));

  // The panel is already open, so this call must move it back to the end of the children.
  PanelManager::Open<ProbePanel>();
  EXPECT_EQ(root.GetChild(root.childCount() - 1), &probe->transform());
}

TEST_F(PanelManagerTest, PanelOpenedDuringAnotherOpenStaysOnTop) {
  PanelManager::Open<OpenerPanel>();
  auto& root = Canvas::Root().transform();
  ASSERT_EQ(root.childCount(), 2);
  // If Open raised its panel after OnInit, the opener would end up over the screen it had just
  // opened.
  EXPECT_EQ(root.GetChild(1)->gameObject().name, "OtherPanel");
}

TEST_F(PanelManagerTest, FailedLoadsAndBindingsAreReportedAndOpenGivesNull) {
  struct Case {
    // A plain function pointer with one return type, so panels of different classes fit in the
    // same table.
    Panel* (*open)();
    std::vector<std::string> logged;
  };
  const Case cases[] = {
      {[]() -> Panel* { return PanelManager::Open<TypoBinding>(); },
       {"layout OtherPanel: missing control StartBtn", "layout OtherPanel: control OtherBtn has no Text"}},
      {[]() -> Panel* { return PanelManager::Open<BrokenPanel>(); }, {"BrokenPanel.json: malformed JSON"}},
      {[]() -> Panel* { return PanelManager::Open<MissingPanel>(); }, {"layout NoSuchPanel: cannot read", "NoSuchPanel.json"}},
  };
  for (auto& c : cases) {
    Log::Clear();
    EXPECT_EQ(c.open(), nullptr);
    for (auto& line : c.logged) EXPECT_TRUE(Log::Contains(line)) << line;
  }
  // A panel whose binding failed had already been loaded, so it must be neither registered as open
  // nor left on the canvas.
  EXPECT_FALSE(PanelManager::IsOpen("OtherPanel"));
  EXPECT_EQ(Canvas::Root().transform().childCount(), 0);
}

}  // namespace
