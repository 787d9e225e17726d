/*
 * Runs the application host headless on a small UI and operates it as a script would: clicking by
 * path, tapping at canvas points, typing, reading texts and stepping time. The fixture starts the
 * host in its constructor, and Start calls Build to create the objects, so a test body finds them
 * ready. Click outcomes show in the clicks counter and in the returned error text. The last two
 * tests make hosts of their own to check a refused start and a run cut short by a failure.
 */
#include "engine/sdl/AppHost.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/Engine.hpp"
#include "engine/app/Script.hpp"
#include "engine/app/ScriptDriver.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/Files.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UI.hpp"
#include "support/TestFiles.hpp"

namespace engine {
namespace {

// UIRoot/StartPanel with a button at canvas (540 + 200, 960) = bottom-left (740, 960), a second
// button under a cover, a hidden button, a plain label and an input field.
struct AppHostTest : ::testing::Test {
  AppHostTest() : host(Headless(dataDir)) {
    std::string error;
    EXPECT_TRUE(host.Start([this] { Build(); }, error)) << error;
  }
  ~AppHostTest() override {
    // The error_code overload reports a failed removal instead of throwing, which a destructor
    // must not do.
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  // A data folder of its own: the host holds it for as long as it runs.
  static AppOptions Headless(const std::filesystem::path& dataDir) {
    AppOptions o;
    o.headless = true;
    o.dataDir = dataDir;
    return o;
  }

  // The position is an offset from the parent's centre, so {200, 0} lands at canvas (740, 960).
  // The cast relies on UI::NewObject giving the object a RectTransform.
  GameObject* Box(const char* name, Transform* parent, Vector2 at, Vector2 size = {200, 100}) {
    auto* go = UI::NewObject(name, parent);
    auto* rect = static_cast<RectTransform*>(&go->transform());
    rect->SetSize(size);
    rect->SetAnchoredPosition(at);
    go->AddComponent<Image>();
    return go;
  }

  void Build() {
    auto* panel = UI::NewObject("StartPanel", &Canvas::Root().transform());
    Box("StartBtn", &panel->transform(), {200, 0})->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
    Box("Covered", &panel->transform(), {-200, 0})->AddComponent<Button>();
    // Has the place and size of Covered but is created after it, so it lies on top. An Image
    // without a Button is enough to block the click.
    Box("Cover", &panel->transform(), {-200, 0});
    auto* hidden = Box("Hidden", &panel->transform(), {0, 400});
    hidden->AddComponent<Button>();
    hidden->SetActive(false);
    auto* label = UI::NewObject("Title", &panel->transform());
    label->AddComponent<Text>()->text = "第1层 <color=#FF0000>Boss</color>";
    Box("Name", &panel->transform(), {0, -400})->AddComponent<InputField>();
  }

  // Must stay above host, whose initialiser reads it; members are initialised in the order of
  // declaration.
  std::filesystem::path dataDir = test::MakeTempFolder("apphost");
  AppHost host;
  int clicks = 0;
};

TEST_F(AppHostTest, ClickGoesThroughTheHitTest) {
  auto done = host.Click("StartPanel/StartBtn");
  EXPECT_TRUE(done) << done.error;
  // A bare name finds the same button as the full path, so the counter reaches 2.
  EXPECT_TRUE(host.Click("StartBtn"));
  EXPECT_EQ(clicks, 2);
  struct Case {
    const char* path;
    const char* reason;
  };
  // Each entry fails for a different reason, and the count checked after the loop shows that no
  // refused click reached the listener.
  const Case refused[] = {
      {"Nothing/Here", "no object at path 'Nothing/Here'"},
      {"StartPanel/Hidden", "not active"},
      {"StartPanel/Title", "not a button"},
      {"StartPanel/Covered", "covered by 'Cover'"},
  };
  for (const auto& c : refused) {
    auto r = host.Click(c.path);
    EXPECT_FALSE(r) << c.path;
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
  }
  EXPECT_EQ(clicks, 2);
}

TEST_F(AppHostTest, TapUsesBottomLeftCanvasPoints) {
  // The button is 200 x 100 around (740, 960), so it spans x 640..840 and y 910..1010. A tap that
  // hits nothing still succeeds; only points off the 1080 x 1920 canvas are refused.
  EXPECT_TRUE(host.Tap(740, 960));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(host.Tap(740, 1100));  // above the button: nothing to click
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(host.Tap(-1, 960));
  EXPECT_FALSE(host.Tap(540, 1921));
}

TEST_F(AppHostTest, TypeAndReadTexts) {
  EXPECT_EQ(host.Text("StartPanel/Title").value, "第1层 <color=#FF0000>Boss</color>");
  EXPECT_TRUE(host.Type("StartPanel/Name", "hero 1"));
  EXPECT_EQ(host.Text("Name").value, "hero 1");
  EXPECT_FALSE(host.Type("StartPanel/Title", "x"));
  EXPECT_FALSE(host.Text("StartPanel/StartBtn"));
  EXPECT_FALSE(host.Text("Nowhere"));
}

TEST_F(AppHostTest, ScriptRunsAsTimePassesAndStopsAtAFailure) {
  std::vector<ScriptCommand> cmds;
  std::string error;
  ASSERT_TRUE(Script::Parse("print Title\nwait 0.5\nclick StartBtn\nclick Cover\nprint Title\n", cmds, error));
  std::ostringstream out, err;
  ScriptDriver driver(host, cmds, out, err);
  EXPECT_EQ(driver.Advance(), ScriptDriver::State::Running);
  EXPECT_EQ(out.str(), "第1层 <color=#FF0000>Boss</color>\n");
  EXPECT_EQ(clicks, 0);
  host.Step(0.25);
  EXPECT_EQ(driver.Advance(), ScriptDriver::State::Running);
  EXPECT_EQ(clicks, 0);
  host.Step(0.3);
  EXPECT_EQ(driver.Advance(), ScriptDriver::State::Failed);
  EXPECT_EQ(clicks, 1);
  EXPECT_NE(err.str().find("script line 4"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("not a button"), std::string::npos) << err.str();
  EXPECT_EQ(out.str(), "第1层 <color=#FF0000>Boss</color>\n");  // nothing after the failure ran
}

TEST(AppHostFailureTest, ADataFolderThatCannotBeMadeIsRefusedWithTheFolder) {
  auto dir = test::MakeTempFolder("idle-host-folder");
  ASSERT_FALSE(dir.empty());
  // A regular file stands where a parent folder is needed, so creating "data" below it must fail.
  std::ofstream(dir / "file") << "not a folder";
  AppHost host(AppHostTest::Headless(dir / "file" / "data"));
  std::string error;
  EXPECT_FALSE(host.Start({}, error));
  EXPECT_NE(error.find("cannot create the data folder " + (dir / "file" / "data").string()), std::string::npos) << error;
  ASSERT_TRUE(host.failure());
  EXPECT_EQ(host.failure()->kind, StartupFailure::Kind::FolderUnusable);
  EXPECT_EQ(host.failure()->folder, dir / "file" / "data");
  // The data folder is a static setting, so it is cleared before the folder goes and later tests
  // do not inherit the path.
  Files::SetDataDir({});
  std::filesystem::remove_all(dir);
}

TEST(AppHostFailureTest, AGameThatCannotGoOnEndsTheRunWithStatusOne) {
  auto dir = test::MakeTempFolder("idle-host-fail");
  ASSERT_FALSE(dir.empty());
  AppOptions options = AppHostTest::Headless(dir);
  // Far longer than the run may take: the time check below shows that the failure ended it, not
  // this limit.
  options.seconds = 100;
  {
    // The inner scope destroys the host before its data folder is removed.
    AppHost host(options);
    std::string error;
    ASSERT_TRUE(host.Start({}, error)) << error;
    host.Step(0.5);
    host.engine().Fail("the hub cannot be built");
    host.engine().Fail("a later reason");
    EXPECT_EQ(host.Run(), 1);
    ASSERT_TRUE(host.failure());
    EXPECT_EQ(host.failure()->kind, StartupFailure::Kind::Screen);
    EXPECT_EQ(host.failure()->detail, "the hub cannot be built") << "the first reason stands";
    EXPECT_LT(Time::unscaledTime, 1) << "the run ends at once";
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
