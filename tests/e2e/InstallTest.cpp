// The game installed with cmake --install into a fresh prefix: the layout a Linux desktop expects,
// and the installed executable playing and saving from another folder on the data beside itself.
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/io/Files.hpp"
#include "engine/io/Settings.hpp"
#include "game/content/PixelArt.hpp"
#include "game/core/JsonFileSystem.hpp"
#include "support/RunExecutable.hpp"
#include "support/ScriptedGameTest.hpp"
#include "support/TestFiles.hpp"

namespace fs = std::filesystem;

namespace {

// Long enough for a sanitized game on a loaded machine.
constexpr double kDeadlineSeconds = 180;

class InstallTest : public test::ScriptedGameTest {
 protected:
  void SetUp() override {
    Prepare("idle-install");
    prefix_ = dir_ / "prefix";
    int status = test::RunExecutable({IDLE_CMAKE, "--install", IDLE_BUILD_DIR, "--prefix", prefix_.string()},
                                     dir_ / "install.out", dir_ / "install.err");
    ASSERT_EQ(status, 0) << test::ReadFile(dir_ / "install.err");
  }

  fs::path Data() const { return prefix_ / "share/idle-dungeon"; }
  // Where the save goes with HOME in the test's folder and XDG_DATA_HOME unset.
  fs::path DefaultSaveFolder() const { return dir_ / "home/.local/share/idle-dungeon"; }

  // Runs the installed game headless for a few seconds of game time from a folder of its own, with
  // neither XDG_DATA_HOME nor IDLE_DUNGEON_ROOT set; its exit status, -1 past the deadline.
  int PlayInstalled() {
    fs::create_directories(dir_ / "elsewhere");
    fs::create_directories(dir_ / "home");
    std::vector<std::string> args = {"/usr/bin/env", "-u", "XDG_DATA_HOME", "-u", "IDLE_DUNGEON_ROOT",
                                     "-C", (dir_ / "elsewhere").string(), "HOME=" + (dir_ / "home").string(),
                                     (prefix_ / "bin/idle-dungeon").string(), "--headless", "--seconds", "3",
                                     "--settings", (dir_ / "settings.json").string()};
    int pid = test::StartExecutable(std::move(args), dir_ / "stdout", dir_ / "stderr");
    return test::WaitExecutableFor(pid, kDeadlineSeconds).value_or(-1);
  }

  static std::set<std::string> Entries(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
  }

  fs::path prefix_;
};

}  // namespace

TEST_F(InstallTest, TheInstalledGamePlaysAndSavesFromAnotherFolder) {
  ASSERT_EQ(PlayInstalled(), 0) << Err();
  std::string error;
  ASSERT_TRUE(engine::Settings::Load(Data() / "config/settings.json", dir_ / "settings.json", error)) << error;
  engine::Files::SetDataDir(DefaultSaveFolder());
  EXPECT_TRUE(game::JsonFileSystem::LoadFromJson("mainData").has_value()) << Err();
}

TEST_F(InstallTest, MissingDataIsAStartupErrorNamingWhereTheGameLooked) {
  fs::remove_all(Data());
  EXPECT_EQ(PlayInstalled(), 1);
  for (const fs::path& place : {Data(), prefix_ / "bin/idle-dungeon.data-root"})
    EXPECT_NE(Err().find(place.string()), std::string::npos) << Err();
  EXPECT_NE(Err().find("cannot find the game's data"), std::string::npos) << Err();
  EXPECT_FALSE(fs::exists(DefaultSaveFolder()));
}

TEST_F(InstallTest, ThePrefixHoldsTheGameItsDataTheDesktopEntryAndTheIconOnly) {
  EXPECT_EQ(Entries(prefix_), (std::set<std::string>{"bin", "share"}));
  EXPECT_EQ(Entries(prefix_ / "bin"), std::set<std::string>{"idle-dungeon"});
  EXPECT_EQ(Entries(prefix_ / "share"), (std::set<std::string>{"applications", "icons", "idle-dungeon"}));
  for (const char* folder : {"assets", "config"})
    for (const auto& e : fs::recursive_directory_iterator(fs::path(IDLE_SOURCE_DIR) / folder)) {
      if (!e.is_regular_file()) continue;
      fs::path installed = Data() / fs::relative(e.path(), IDLE_SOURCE_DIR);
      EXPECT_EQ(test::ReadFile(installed), test::ReadFile(e.path())) << installed;
    }
}

TEST_F(InstallTest, TheDesktopEntryValidates) {
  fs::path entry = prefix_ / "share/applications/idle-dungeon.desktop";
  ASSERT_TRUE(fs::exists(entry));
  EXPECT_EQ(test::RunExecutable({"/usr/bin/desktop-file-validate", entry.string()}, dir_ / "validate.out",
                                dir_ / "validate.out"),
            0)
      << test::ReadFile(dir_ / "validate.out");
  EXPECT_EQ(test::ReadFile(dir_ / "validate.out"), "");
}

// Every hicolor size is the sword's pixel art, each art pixel a square block.
TEST_F(InstallTest, TheIconIsTheSwordArtScaledWithNearestNeighbour) {
  auto art = game::PixelArt::Draw("Good_3_1");
  ASSERT_TRUE(art.has_value());
  for (int size : {16, 32, 48, 64, 128, 256}) {
    std::string name = std::to_string(size) + "x" + std::to_string(size);
    SCOPED_TRACE(name);
    fs::path png = prefix_ / "share/icons/hicolor" / name / "apps/idle-dungeon.png";
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, size);
    EXPECT_EQ(s->h, size);
    int wrong = 0;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        auto row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        wrong += row[x] != art->At(x * art->width / size, y * art->height / size);
      }
    EXPECT_EQ(wrong, 0);
    SDL_FreeSurface(s);
  }
}
