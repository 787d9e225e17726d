// What happens to the save folder outside the game's control: a kill during a recovery, a second
// game on the same folder (headless and in a window), a full disk and a read-only folder.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/Log.hpp"
#include "engine/sdl/FailureWindow.hpp"
#include "engine/sdl/Letterbox.hpp"
#include "engine/io/Files.hpp"
#include "engine/ui/PanelManager.hpp"
#include "game/core/JsonFileSystem.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/DamagedSavePanel.hpp"
#include "game/screens/TipMessage.hpp"
#include "support/GameHarness.hpp"
#include "support/DiskShim.hpp"
#include "support/HubFixture.hpp"
#include "support/RunExecutable.hpp"
#include "support/SavedGameRun.hpp"
#include "support/TestFiles.hpp"
#include "support/WaitUntil.hpp"
#include "support/XServer.hpp"

namespace {

namespace fs = std::filesystem;
using game::JsonFileSystem;
using game::TipMessage;

constexpr double kDeadlineSeconds = 180;  // for a game to end, on a loaded machine
constexpr const char* kFailToast = "存档失败 进度无法保存";
constexpr const char* kWorksToast = "存档已恢复正常";
// A game that shows its title, says so and then plays on until it is stopped.
constexpr const char* kTitleThenPlay = "print StartPanel/StartBtn/Text\nwait 100000\n";

game::MainData LevelThirty() {
  game::MainData record;
  record.level = 30;
  record.coin = 123456;
  return record;
}

std::map<std::string, std::string> Folder(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) files[entry.path().filename().string()] = test::ReadFile(entry.path());
  return files;
}

// Waits until the started game has printed a line (it stands on its title); false at the deadline.
bool WaitForALine(const fs::path& out) {
  return test::WaitUntil([&] { return test::ReadFile(out).find('\n') != std::string::npos; });
}

// A level-30 save whose file was torn and whose backup is whole.
void PlaceTornSave(test::SavedGameRun& run) {
  ASSERT_TRUE(run.Place(LevelThirty()));
  fs::path data = run.dir() / "data";
  fs::rename(data / "mainData", data / "mainData.bak");
  std::ofstream(data / "mainData", std::ios::binary) << "torn by a crash";
}

TEST(SaveFolderTest, ARecoveryKilledOnTheTitleKeepsTheRecordUnderBothNames) {
  test::SavedGameRun run("save-recovery-kill");
  ASSERT_TRUE(run.ok());
  PlaceTornSave(run);
  int game = run.Start(kTitleThenPlay, 3, "first");
  ASSERT_TRUE(WaitForALine(run.dir() / "first.out")) << test::ReadFile(run.dir() / "first.err");
  ::kill(game, SIGKILL);
  test::WaitExecutable(game);

  engine::Files::SetDataDir(run.dir() / "data");
  for (const char* name : {"mainData", "mainData.bak"}) {
    auto kept = JsonFileSystem::LoadFromJson(name);
    ASSERT_TRUE(kept.has_value()) << name;
    EXPECT_EQ(kept->level, 30) << name;
  }
  run.Play("quit\n", 3);
  EXPECT_EQ(run.Saved().level, 30) << "the next start plays on the level-30 record";
}

TEST(SaveFolderTest, ASecondGameOnAFolderInUseIsRefusedAndWritesNothing) {
  test::SavedGameRun run("save-lock");
  ASSERT_TRUE(run.ok());
  ASSERT_TRUE(run.Place(LevelThirty()));
  int first = run.Start(kTitleThenPlay, 3, "first");
  ASSERT_TRUE(WaitForALine(run.dir() / "first.out")) << test::ReadFile(run.dir() / "first.err");
  ::kill(first, SIGSTOP);  // held still, so that any write by the second game shows
  auto before = Folder(run.dir() / "data");

  int second = run.Start(kTitleThenPlay, 4, "second");
  EXPECT_EQ(test::WaitExecutableFor(second, kDeadlineSeconds), 1);
  EXPECT_NE(test::ReadFile(run.dir() / "second.err").find("another game is already running on the save folder"),
            std::string::npos);
  EXPECT_EQ(test::ReadFile(run.dir() / "second.out"), "");
  EXPECT_EQ(Folder(run.dir() / "data"), before);

  ::kill(first, SIGCONT);
  ::kill(first, SIGTERM);
  EXPECT_EQ(test::WaitExecutableFor(first, kDeadlineSeconds), 0) << "the first game plays on and quits cleanly";
  EXPECT_EQ(run.Saved().coin, 123456);
}

// The title tells the player that the save could not be read and where its bytes were kept; the
// dialog stays until closed, and the start button then opens a new game.
TEST(SaveFolderTest, AnUnreadableSaveStartsANewGameAndTheTitleSaysWhereTheDamagedFileIsKept) {
  for (bool withBackup : {true, false}) {
    SCOPED_TRACE(withBackup ? "file and backup damaged" : "file damaged, no backup");
    test::GameHarness::Options options;
    options.beforeBoot = [&](const fs::path& data) {
      std::ofstream(data / "mainData", std::ios::binary) << "not a save";
      if (withBackup) std::ofstream(data / "mainData.bak", std::ios::binary) << "not a save either";
    };
    test::GameHarness game(options);
    game.Step(0.1);
    EXPECT_EQ(game::MainController::Instance->mainData->level, 1) << "a new game";
    ASSERT_TRUE(engine::PanelManager::IsOpen(game::DamagedSavePanel::kName));
    fs::path kept;
    for (const auto& entry : fs::directory_iterator(game.dataDir()))
      if (test::ReadFile(entry.path()) == "not a save") kept = entry.path();
    ASSERT_NE(kept.filename(), "mainData") << "the damaged bytes are kept under another name";
    std::string told = game.Text("DamagedSavePanel/Frame/MessageText");
    std::erase(told, '\n');
    EXPECT_NE(told.find(kept.string()), std::string::npos) << told;

    game.Step(30);
    EXPECT_TRUE(engine::PanelManager::IsOpen(game::DamagedSavePanel::kName)) << "it stays until closed";
    EXPECT_FALSE(game.Click("StartPanel/StartBtn").ok) << "the start button waits under the dialog";
    ASSERT_TRUE(game.Click("DamagedSavePanel/Frame/OkBtn").ok);
    game.Step(0.1);
    EXPECT_FALSE(engine::PanelManager::IsOpen(game::DamagedSavePanel::kName));
    ASSERT_TRUE(game.Click("StartPanel/StartBtn").ok);
    game.Step(0.1);
    EXPECT_TRUE(engine::PanelManager::IsOpen("MainPanel"));
  }
}

// The window's pixels in a canvas area of the failure window that have about the given colour.
int PixelsOfColour(const test::Grab& screen, const test::WindowGeometry& window, engine::FailureWindow::Area area,
                   engine::Color colour) {
  engine::Letterbox box = engine::Letterbox::Fit(window.width, window.height);
  auto near = [](int byte, float channel) { return std::abs(byte - channel * 255) < 24; };
  int count = 0;
  for (int y = 0; y < area.height * box.scale(); ++y)
    for (int x = 0; x < area.width * box.scale(); ++x) {
      test::Rgb8 p = screen.At(window.x + box.x + int(area.x * box.scale()) + x,
                               window.y + box.y + int(area.y * box.scale()) + y);
      count += near(p.r, colour.r) && near(p.g, colour.g) && near(p.b, colour.b);
    }
  return count;
}

// A player who starts a second game from a launcher, on an X server with no core fonts and no dialog
// tool, sees the refusal in the game's own window, and it ends when they press its button.
TEST(SaveFolderTest, ASecondGameInAWindowShowsItsRefusalInItsOwnWindow) {
  test::SavedGameRun run("save-lock-window");
  ASSERT_TRUE(run.ok());
  test::XServer x("1366x768x24", run.dir());
  if (!x.missing().empty()) GTEST_SKIP() << x.missing();
  ASSERT_TRUE(run.Place(LevelThirty()));
  int first = run.Start(kTitleThenPlay, 3, "first");
  ASSERT_TRUE(WaitForALine(run.dir() / "first.out")) << test::ReadFile(run.dir() / "first.err");
  ::kill(first, SIGSTOP);
  auto before = Folder(run.dir() / "data");

  int second = test::StartExecutable({IDLE_BINARY, "--data-dir", (run.dir() / "data").string(), "--settings",
                                      (run.dir() / "settings.json").string()},
                                     run.dir() / "second.out", run.dir() / "second.err", x.GameEnvironment());
  std::string window = x.WaitForWindow(second);
  ASSERT_FALSE(window.empty()) << test::ReadFile(run.dir() / "second.err");
  auto geometry = x.Geometry(window);
  ASSERT_TRUE(geometry);
  std::optional<test::Grab> screen;
  auto titleShows = [&] {
    screen = x.Shoot(run.dir() / "refusal.png");
    return screen && PixelsOfColour(*screen, *geometry, engine::FailureWindow::kTitle, engine::FailureWindow::kTitleColor) > 50;
  };
  EXPECT_TRUE(test::WaitUntil(titleShows)) << "the title is drawn in the game's font";
  ASSERT_TRUE(screen) << "the screen can be grabbed";
  EXPECT_GT(PixelsOfColour(*screen, *geometry, engine::FailureWindow::kWhy, engine::Color::Hex(0xF4F4F4)), 50)
      << "and so is the reason";
  engine::Letterbox box = engine::Letterbox::Fit(geometry->width, geometry->height);
  auto button = engine::FailureWindow::kButton;
  ASSERT_TRUE(x.Click(window, box.x + int((button.x + button.width / 2) * box.scale()),
                      box.y + int((button.y + button.height / 2) * box.scale())));
  EXPECT_EQ(test::WaitExecutableFor(second, kDeadlineSeconds), 1) << test::ReadFile(run.dir() / "second.err");
  EXPECT_NE(test::ReadFile(run.dir() / "second.err").find("another game is already running on the save folder"),
            std::string::npos);
  EXPECT_EQ(Folder(run.dir() / "data"), before);

  ::kill(first, SIGCONT);
  ::kill(first, SIGTERM);
  EXPECT_EQ(test::WaitExecutableFor(first, kDeadlineSeconds), 0) << "the first game plays on and quits cleanly";
}

class SaveFailureTest : public HubFixture {
 protected:
  std::string Toast() const {
    return engine::PanelManager::Get<game::TipMessage>() ? game->Text("TipMessage/TipText") : std::string();
  }
  // Lets a loot pass save and the writer finish, in short frames; the toasts shown meanwhile.
  std::vector<std::string> SaveOnce() {
    std::vector<std::string> shown;
    auto look = [&] {
      std::string toast = Toast();
      if (!toast.empty() && (shown.empty() || shown.back() != toast)) shown.push_back(toast);
    };
    for (int frame = 0; frame < 105; ++frame) game->Step(0.1), look();
    JsonFileSystem::WaitForSaves();
    game->Step(0.05);
    look();
    return shown;
  }
  // Runs the test's body in a copy of the binary with the disk shim; true in that copy.
  bool InCopyElseRun() {
    if (test::disk::InShimmedCopy()) return true;
    std::string output;
    EXPECT_EQ(test::disk::RunCurrentTestWithShim({}, output), 0) << output;
    return false;
  }
};

TEST_F(SaveFailureTest, AFullDiskKeepsTheOldSaveLogsWhyAndTellsThePlayerOnceEachWay) {
  if (!InCopyElseRun()) return;
  Boot(MidGame);
  StartHub();
  fs::path data = game->dataDir();
  test::disk::Watch(data);
  EXPECT_TRUE(SaveOnce().empty());
  ASSERT_FALSE(JsonFileSystem::SavesFailing());
  std::string old = test::ReadFile(data / "mainData");
  engine::Log::Clear();

  test::disk::Fail(ENOSPC);
  EXPECT_EQ(SaveOnce(), std::vector<std::string>{kFailToast});
  EXPECT_TRUE(engine::Log::Contains("No space left on device"));
  EXPECT_EQ(test::ReadFile(data / "mainData"), old);
  std::map<std::string, std::string> names;
  for (const auto& [name, bytes] : Folder(data)) names[name] = "";
  EXPECT_EQ(names, (std::map<std::string, std::string>{{"mainData", ""}, {"mainData.bak", ""}})) << "nothing left behind";
  game->Step(TipMessage::kShowSeconds + 0.1);  // the toast has gone
  auto again = SaveOnce();
  EXPECT_TRUE(again.empty()) << "the player is told once, not at every save: " << again.front();

  test::disk::Fail(0);
  EXPECT_EQ(SaveOnce(), std::vector<std::string>{kWorksToast});
  EXPECT_EQ(Saved()->level, 30);
}

// Every loot pass tries to save into the read-only folder: the log tells the failure once, with the
// system's reason, and once that saving works again.
TEST_F(SaveFailureTest, SavesFailingAgainAndAgainAreLoggedOnceAndTheirEndOnce) {
  if (!InCopyElseRun()) return;
  Boot(MidGame);
  StartHub();
  test::disk::Watch(game->dataDir());
  SaveOnce();
  engine::Log::Clear();
  auto count = [](const std::string& fragment) {
    auto lines = engine::Log::Lines();
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != l.npos; });
  };
  test::disk::Fail(EROFS);
  for (int save = 0; save < 4; ++save) SaveOnce();
  EXPECT_EQ(count("Read-only file system"), 1);
  EXPECT_EQ(count("failed to save data to"), 1);
  test::disk::Fail(0);
  for (int save = 0; save < 3; ++save) SaveOnce();
  EXPECT_EQ(count("works again"), 1);
  EXPECT_EQ(count("Read-only file system"), 1);
}

TEST_F(SaveFailureTest, AReadOnlyFolderWithATornSavePlaysFromTheBackupAndSaysProgressIsNotKept) {
  if (!InCopyElseRun()) return;
  Boot(MidGame);
  fs::path data = game->dataDir();
  JsonFileSystem::WaitForSaves();
  fs::copy_file(data / "mainData", data / "mainData.bak", fs::copy_options::overwrite_existing);
  std::ofstream(data / "mainData", std::ios::binary) << "torn by a crash";
  auto before = Folder(data);
  test::disk::Watch(data);
  test::disk::Fail(EROFS);
  game->Restart();
  game->Step(0.05);
  EXPECT_EQ(Record().level, 30) << "played from the backup";
  EXPECT_EQ(Toast(), kFailToast);
  StartHub();
  SaveOnce();  // a loot pass tries to save
  EXPECT_EQ(Folder(data), before) << "nothing in the folder changes";
  test::disk::Fail(0);
}

}  // namespace
