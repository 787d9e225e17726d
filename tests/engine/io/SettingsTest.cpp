/*
 * Loads real JSON files from a temporary directory and checks how overrides combine with defaults
 * and how bad files are reported. The loaded values are static state, read back through
 * Settings::String and Settings::Get, so the fixture clears them after each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Settings.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's files.
    dir = fs::temp_directory_path() / ("settings-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
    Write("defaults.json", R"({"saveKey":"QingLong","clockUrl":"https://a.example/","giftCodeActivityIds":["1","2","3","4"],"fontFile":""})");
  }
  void TearDown() override {
    Settings::Clear();
    fs::remove_all(dir);
  }
  fs::path Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // path is returned.
    std::ofstream(dir / name) << text;
    return dir / name;
  }

  fs::path dir;
};

}  // namespace

TEST_F(SettingsTest, OverridesReplaceOnlyTheKeysTheyName) {
  auto user = Write("user.json", R"({"clockUrl":"http://127.0.0.1:8080/","giftCodeActivityIds":["x"],"extra":7})");
  std::string error;
  ASSERT_TRUE(Settings::Load(dir / "defaults.json", user, error)) << error;
  EXPECT_EQ(Settings::String("saveKey"), "QingLong");
  EXPECT_EQ(Settings::String("clockUrl"), "http://127.0.0.1:8080/");
  // An overriding array replaces the default one whole: four ids become just "x", with no merging
  // by element.
  EXPECT_EQ(Settings::Get("giftCodeActivityIds"), nlohmann::json::array({"x"}));
  EXPECT_EQ(Settings::Get("extra"), 7);
  // String() gives an empty string for a value of another kind, here the number 7.
  EXPECT_EQ(Settings::String("extra"), "");
  EXPECT_TRUE(Settings::Get("absent").is_null());
}

TEST_F(SettingsTest, MissingOverrideFileMeansDefaults) {
  std::string error;
  ASSERT_TRUE(Settings::Load(dir / "defaults.json", dir / "none.json", error)) << error;
  EXPECT_EQ(Settings::String("clockUrl"), "https://a.example/");
}

TEST_F(SettingsTest, BadFilesAreReportedWithTheirPathAndChangeNothing) {
  std::string error;
  // A good load comes first, so that the loop can show its values surviving each failed one.
  ASSERT_TRUE(Settings::Load(dir / "defaults.json", {}, error));
  struct Case {
    const char* defaults;
    const char* user;
  } cases[] = {
      {"broken.json", nullptr}, {"missing.json", nullptr}, {"defaults.json", "broken.json"},
      {"defaults.json", "list.json"}, {"defaults.json", "text.json"},
  };
  Write("broken.json", R"({"clockUrl": )");
  Write("list.json", R"(["clockUrl"])");
  Write("text.json", "\"clockUrl\"");
  for (const auto& c : cases) {
    // The file to be named in the error is the override if the case has one, otherwise the
    // defaults.
    fs::path bad = dir / (c.user ? c.user : c.defaults);
    error.clear();
    EXPECT_FALSE(Settings::Load(dir / c.defaults, c.user ? dir / c.user : fs::path{}, error)) << bad;
    EXPECT_NE(error.find(bad.string()), std::string::npos) << error;
    EXPECT_EQ(Settings::String("clockUrl"), "https://a.example/") << bad;
  }
}
