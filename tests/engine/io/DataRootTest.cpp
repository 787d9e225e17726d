// Where the game looks for its data, from a fake executable place: the override, the installed
// layout beside the executable, then the build tree's marker file; and what a failure names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/DataRoot.hpp"
#include "support/TestFiles.hpp"

using engine::DataRoot;
namespace fs = std::filesystem;

namespace {

// A folder per test: the executable's place is <dir>/prefix/bin/idle-dungeon (the file itself is
// never read), the installed data <dir>/prefix/share/idle-dungeon, a source tree <dir>/src and an
// override folder <dir>/mine.
class DataRootTest : public ::testing::Test {
 public:
  void SetUp() override {
    dir_ = test::MakeTempFolder("idle-dataroot");
    // A fatal check here keeps the test body from running, so nothing is created or removed under
    // an empty path.
    ASSERT_FALSE(dir_.empty());
    fs::create_directories(dir_ / "prefix/bin");
  }
  void TearDown() override {
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  fs::path Exe() const { return dir_ / "prefix/bin/idle-dungeon"; }
  fs::path Installed() const { return dir_ / "prefix/share/idle-dungeon"; }
  fs::path Source() const { return dir_ / "src"; }
  fs::path Mine() const { return dir_ / "mine"; }
  // The marker sits beside the executable and takes its name from DataRoot, so the test follows a
  // change of that name.
  fs::path Marker() const { return dir_ / "prefix/bin" / DataRoot::kBuildTreeMarker; }

  // A data folder: assets/ and config/settings.json, less what the test leaves out.
  static void MakeData(const fs::path& root, bool settings = true, bool assets = true) {
    // The config folder is made even without the settings file, so a test can offer a folder that
    // exists but is incomplete.
    fs::create_directories(root / "config");
    if (settings) std::ofstream(root / "config/settings.json") << "{}";
    if (assets) fs::create_directories(root / "assets/ui");
  }
  // The path is written with a line end, which Locate has to drop for the result to equal
  // Source().
  void Mark(const fs::path& root) const { std::ofstream(Marker()) << root.string() << "\n"; }

  fs::path dir_;
};

}  // namespace

TEST_F(DataRootTest, TheOverrideThenTheInstalledLayoutThenTheBuildTree) {
  struct Case {
    const char* name;
    bool installed, marked, override;
    const char* expected;  // below the test's folder
  };
  // Each row adds a source that ranks above the one before it: with all three present the override
  // wins, without it the installed folder, and the marker counts only when neither applies.
  const std::vector<Case> cases = {
      {"installed only", true, false, false, "prefix/share/idle-dungeon"},
      {"build tree only", false, true, false, "src"},
      {"installed wins over the build tree", true, true, false, "prefix/share/idle-dungeon"},
      {"the override wins over both", true, true, true, "mine"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case from an empty tree, since data left by the previous one could win and hide
    // a wrong order.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "prefix/bin");
    if (c.installed) MakeData(Installed());
    if (c.marked) {
      MakeData(Source());
      Mark(Source());
    }
    if (c.override) MakeData(Mine());
    std::string error;
    auto root = DataRoot::Locate(Exe(), c.override ? Mine().string() : "", error);
    // Must be fatal, because the next line dereferences the result.
    ASSERT_TRUE(root.has_value()) << error;
    EXPECT_EQ(*root, dir_ / c.expected);
  }
}

TEST_F(DataRootTest, AnInstalledFolderWithoutTheDataGivesWayToTheBuildTree) {
  // This folder has assets but no settings.json, so its mere existence must not end the search.
  MakeData(Installed(), false);
  MakeData(Source());
  Mark(Source());
  std::string error;
  EXPECT_EQ(DataRoot::Locate(Exe(), "", error), Source()) << error;
}

TEST_F(DataRootTest, AFailureNamesEveryPlaceLookedAtAndWhy) {
  struct Case {
    const char* name;
    // Takes the fixture as an argument because the cases' lambdas capture nothing. They reach its
    // helpers through a base reference, which is why those members are public.
    std::function<void(DataRootTest&)> arrange;
    bool override;
    std::vector<std::string> named;
  };
  // The paths are worked out once up front and stay valid, as each case recreates the tree under
  // the same dir_.
  const std::string installed = (dir_ / "prefix/share/idle-dungeon").string();
  const std::string marker = Marker().string();
  // The first two cases expect both places in one message, each with its own reason. In the third
  // the installed data is complete, yet Locate must fail: a wrong override is reported and not
  // silently replaced by another folder.
  const std::vector<Case> cases = {
      {"nothing anywhere", [](DataRootTest&) {}, false, {installed + " (no such folder)", marker + " (no such file)"}},
      {"the installed folder lacks its settings, the marker names a folder without assets",
       [](DataRootTest& t) {
         MakeData(t.Installed(), false);
         MakeData(t.Source(), true, false);
         t.Mark(t.Source());
       },
       false,
       {installed + " (no config/settings.json in it)", "names " + Source().string() + ": no assets folder in it"}},
      {"an override without the data is not passed over",
       [](DataRootTest& t) { MakeData(t.Installed()); }, true,
       {Mine().string() + ", which IDLE_DUNGEON_ROOT names: no such folder"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "prefix/bin");
    c.arrange(*this);
    std::string error;
    EXPECT_FALSE(DataRoot::Locate(Exe(), c.override ? Mine().string() : "", error).has_value());
    // Each part is searched for separately, so the order and the words between them are free. The
    // full message is printed when one is missing.
    for (const auto& part : c.named) EXPECT_NE(error.find(part), std::string::npos) << error << "\nlacks: " << part;
  }
}
