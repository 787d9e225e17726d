/*
 * Checks that saves are written whole or not at all, and that file names cannot leave the data
 * folder. Files writes a temporary beside the target and then renames it over the target, so the
 * tests break each step in turn and look at what is left: the old content, the temporary and the
 * log. Each test works in a folder named after the process id, which the fixture sets as the data
 * folder and removes at the end.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/io/Files.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    dir = fs::temp_directory_path() / ("files-test-" + std::to_string(getpid()));
    // Clears what an aborted run with the same process id may have left.
    fs::remove_all(dir);
    Files::SetDataDir(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Writes directly, without Files, to plant content that Files itself would not leave.
  void Put(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

  fs::path dir;
};

// Lowers the file size limit for a moment, so that a write is cut short as on a full disk.
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that Files can handle.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays, because an ordinary process could not
    // raise it again afterwards.
    rlimit cut{bytes, old_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &cut);
  }
  ~ScopedFileSizeLimit() {
    // The limit goes back before the handler, so there is no moment when a long write could kill
    // the process.
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

}  // namespace

TEST_F(FilesTest, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
  // The first text is far longer than the second, so writing over it in place without truncation
  // would leave a tail of it.
  ASSERT_TRUE(Files::WriteAllText("mainData", std::string(5000, 'o')));
  ASSERT_TRUE(Files::WriteAllText("mainData", "new"));
  EXPECT_EQ(Files::ReadAllText("mainData"), "new");
  EXPECT_FALSE(fs::exists(dir / "mainData.tmp"));
}

TEST_F(FilesTest, StaleTemporaryFromACrashDoesNotTouchTheSave) {
  ASSERT_TRUE(Files::WriteAllText("mainData", "old whole"));
  Put("mainData.tmp", "{\"torn");
  EXPECT_EQ(Files::ReadAllText("mainData"), "old whole");
  ASSERT_TRUE(Files::WriteAllText("mainData", "new"));
  EXPECT_EQ(Files::ReadAllText("mainData"), "new");
  EXPECT_FALSE(fs::exists(dir / "mainData.tmp"));
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFileWhole) {
  struct Case {
    const char* what;
    std::function<bool()> write;
  } cases[] = {
      {"temporary cannot be made",
       [this] {
         // A folder that is not empty takes the temporary's name, so it can neither be opened for
         // writing nor removed as a plain file.
         fs::create_directories(dir / "mainData.tmp/x");
         return Files::WriteAllText("mainData", "new");
       }},
      {"write cut short",
       [] {
         // Only 64 of the 4096 bytes fit. The limit is lifted again when the lambda returns,
         // before the checks read the file.
         ScopedFileSizeLimit limit(64);
         return Files::WriteAllText("mainData", std::string(4096, 'n'));
       }},
  };
  for (const auto& c : cases) {
    // Removes the folder planted by the case before, which would make the next good write fail.
    fs::remove_all(dir / "mainData.tmp");
    ASSERT_TRUE(Files::WriteAllText("mainData", "old whole")) << c.what;
    // Cleared after the good write, so the message found below comes from the failing one.
    Log::Clear();
    EXPECT_FALSE(c.write()) << c.what;
    EXPECT_EQ(Files::ReadAllText("mainData"), "old whole") << c.what;
    EXPECT_TRUE(Log::Contains("cannot write")) << c.what;
  }
  EXPECT_FALSE(fs::exists(dir / "mainData.tmp")) << "a cut-short temporary is removed";
}

TEST_F(FilesTest, FailedRenameKeepsTheTargetAndRemovesTheTemporary) {
  // A file cannot be renamed over a folder, so the temporary is written in full and only the last
  // step fails.
  fs::create_directories(dir / "mainData/kept");
  EXPECT_FALSE(Files::WriteAllText("mainData", "new"));
  EXPECT_TRUE(fs::is_directory(dir / "mainData/kept"));
  EXPECT_FALSE(fs::exists(dir / "mainData.tmp"));
  EXPECT_TRUE(Log::Contains("cannot replace"));
}

TEST_F(FilesTest, OnlyPlainNamesInsideTheDataFolder) {
  for (const char* name : {"", ".", "..", "../escape", "sub/file", "/etc/passwd"}) {
    EXPECT_TRUE(Files::PathOf(name).empty()) << name;
    EXPECT_FALSE(Files::WriteAllText(name, "x")) << name;
    EXPECT_EQ(Files::ReadAllText(name), std::nullopt) << name;
  }
  // A write that followed the two dots would have landed here, one level above the data folder.
  EXPECT_FALSE(fs::exists(dir.parent_path() / "escape"));
}

TEST_F(FilesTest, MissingFileReadsAsNothingAndDeleteKeepRenameWork) {
  EXPECT_FALSE(Files::Exists("mainData"));
  EXPECT_EQ(Files::ReadAllText("mainData"), std::nullopt);
  EXPECT_TRUE(Log::Contains("cannot read"));
  EXPECT_TRUE(Log::Contains("No such file or directory")) << "the system's reason is logged";
  ASSERT_TRUE(Files::WriteAllText("a", "text"));
  EXPECT_TRUE(Files::KeepAs("a", "b"));
  EXPECT_EQ(Files::ReadAllText("a"), "text") << "keeping a file under a second name leaves the first";
  ASSERT_TRUE(Files::WriteAllText("d", "other"));
  // KeepAs must refuse a taken name, unlike WriteAllText, which replaces the file.
  EXPECT_FALSE(Files::KeepAs("a", "d")) << "an existing name is never replaced";
  EXPECT_EQ(Files::ReadAllText("d"), "other");
  EXPECT_TRUE(Files::Rename("b", "c"));
  EXPECT_EQ(Files::ReadAllText("c"), "text");
  EXPECT_FALSE(Files::Exists("b"));
  EXPECT_TRUE(Files::Delete("a"));
  EXPECT_FALSE(Files::Exists("a"));
}
