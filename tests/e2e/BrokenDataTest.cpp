// The game on a copy of its data with a screen's layout broken: a headless run says what failed on
// standard error and ends non-zero, rather than playing on over an empty battle field.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <regex>
#include <string>

#include "support/RunExecutable.hpp"
#include "support/TestFiles.hpp"
#include "support/WaitUntil.hpp"

namespace {

namespace fs = std::filesystem;
using test::ReadFile;

class BrokenDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::MakeTempFolder("idle-broken-data");
    ASSERT_FALSE(dir_.empty());
    std::ofstream(dir_ / "settings.json") << R"({"clockUrl": "http://127.0.0.1:9/"})";
    std::ofstream(dir_ / "script.txt") << "click StartPanel/StartBtn\nwait 2\nprint StartPanel/StartBtn/Text\n";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // A fresh copy of the game's data with one layout changed.
  void CopyDataWithLayout(const std::string& name, const std::function<std::string(const std::string&)>& change) {
    fs::remove_all(dir_ / "root");
    fs::remove_all(dir_ / "data");
    fs::create_directories(dir_ / "root");
    for (const char* part : {"assets", "config"})
      fs::copy(fs::path(IDLE_SOURCE_DIR) / part, dir_ / "root" / part, fs::copy_options::recursive);
    fs::path layout = dir_ / "root/assets/ui" / (name + ".json");
    std::string changed = change(ReadFile(layout));
    std::ofstream(layout, std::ios::trunc) << changed;
  }

  // The game on the copied data: its exit status; its output is in dir_.
  int Play() {
    int pid = test::StartExecutable({IDLE_BINARY, "--headless", "--data-dir", (dir_ / "data").string(), "--settings",
                                     (dir_ / "settings.json").string(), "--script", (dir_ / "script.txt").string()},
                                    dir_ / "stdout", dir_ / "stderr", {"IDLE_DUNGEON_ROOT=" + (dir_ / "root").string()});
    return test::WaitExecutableFor(pid, test::kPatience.count()).value_or(-1);
  }

  fs::path dir_;
};

TEST_F(BrokenDataTest, AHubOrTitleThatCannotBeBuiltIsAnErrorAndEndsTheRun) {
  auto notJson = [](const std::string&) { return std::string("{\"name\": "); };
  struct Case {
    const char* what;
    const char* layout;
    std::function<std::string(const std::string&)> change;
    const char* says;     // what standard error tells about the layout
    const char* failure;  // and about the run
    const char* why;      // the layout's reason, which the run's line carries too
  };
  const Case cases[] = {
      {"hub not JSON", "MainPanel", notJson, "layout MainPanel", "the hub (MainPanel) cannot be built",
       "MainPanel.json: malformed JSON"},
      {"hub control missing", "MainPanel",
       [](const std::string& json) { return std::regex_replace(json, std::regex("\"GemNumber\""), "\"Gems\""); },
       "GemNumber", "the hub (MainPanel) cannot be built", "GemNumber"},
      {"title not JSON", "StartPanel", notJson, "layout StartPanel", "the title (StartPanel) cannot be built",
       "StartPanel.json: malformed JSON"},
  };
  for (const auto& c : cases) {
    CopyDataWithLayout(c.layout, c.change);
    EXPECT_EQ(Play(), 1) << c.what << ": " << ReadFile(dir_ / "stderr");
    std::string err = ReadFile(dir_ / "stderr");
    EXPECT_NE(err.find(c.says), std::string::npos) << c.what << ": " << err;
    EXPECT_NE(err.find("[error]"), std::string::npos) << c.what << ": an error, without --verbose";
    const std::size_t failure = err.find(c.failure);
    ASSERT_NE(failure, std::string::npos) << c.what << ": " << err;
    const std::string failureLine = err.substr(failure, err.find('\n', failure) - failure);
    EXPECT_NE(failureLine.find(c.why), std::string::npos) << c.what << ": " << failureLine;
    EXPECT_EQ(ReadFile(dir_ / "stdout"), "") << c.what << ": the run stops before the script's print";
  }
}

}  // namespace
