// The background writer: the newest text wins, nothing is lost at a flush or at the end, failures retry.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "engine/io/BackgroundWriter.hpp"

namespace engine {
namespace {

// A write function that records what it writes and can hold the first write until released.
struct FakeDisk {
  // Write runs on another thread while the test waits or releases, so both sides go through this
  // mutex.
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> written;
  // holdFirst arms the hold, firstStarted tells the test that a write is under way, and released
  // lets it go on.
  bool holdFirst = false, firstStarted = false, released = false, failing = false;

  bool Write(const std::string& name, const std::string& text) {
    std::unique_lock lock(mutex);
    if (holdFirst && !firstStarted) {
      firstStarted = true;
      changed.notify_all();
      // Waiting gives up the mutex, so Release can take it. firstStarted stays set, so later
      // writes are not held.
      changed.wait(lock, [this] { return released; });
    }
    // A failing write records nothing, so the list holds successes only.
    if (failing) return false;
    written.push_back(name + "=" + text);
    return true;
  }
  void WaitForFirstWrite() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return firstStarted; });
  }
  void Release() {
    std::lock_guard lock(mutex);
    released = true;
    changed.notify_all();
  }
};

TEST(BackgroundWriterTest, TextsHandedOverDuringAWriteCollapseToTheNewestPerFile) {
  FakeDisk disk;
  disk.holdFirst = true;
  // Declared after the disk, so the writer is destroyed first and can still call it.
  BackgroundWriter writer([&](const std::string& n, const std::string& t) { return disk.Write(n, t); });
  writer.Submit("save", "1");
  disk.WaitForFirstWrite();
  for (int i = 2; i <= 50; ++i) writer.Submit("save", std::to_string(i));
  writer.Submit("other", "x");
  // Must come before Flush, which waits for the held write to finish.
  disk.Release();
  writer.Flush();
  // The first entry is the held write. The order of the two files after it is not fixed, so only
  // they are sorted.
  std::sort(disk.written.begin() + 1, disk.written.end());
  EXPECT_EQ(disk.written, (std::vector<std::string>{"save=1", "other=x", "save=50"}));
  EXPECT_TRUE(writer.LastWriteOk("save"));
}

TEST(BackgroundWriterTest, TheEndWritesWhatStillWaits) {
  FakeDisk disk;
  disk.holdFirst = true;
  {
    BackgroundWriter writer([&](const std::string& n, const std::string& t) { return disk.Write(n, t); });
    writer.Submit("save", "old");
    disk.WaitForFirstWrite();
    writer.Submit("save", "newest");
    // The destructor at the end of this block finishes the held write and then writes the waiting
    // text.
    disk.Release();
  }
  EXPECT_EQ(disk.written, (std::vector<std::string>{"save=old", "save=newest"}));
}

TEST(BackgroundWriterTest, AFailedWriteIsReportedAndTheNextSaveTriesAgain) {
  FakeDisk disk;
  BackgroundWriter writer([&](const std::string& n, const std::string& t) { return disk.Write(n, t); });
  EXPECT_FALSE(writer.LastWriteOk("save")) << "nothing is reported as written before a write";
  disk.failing = true;
  writer.Submit("save", "lost");
  writer.Flush();
  EXPECT_FALSE(writer.LastWriteOk("save"));
  disk.failing = false;
  writer.Submit("save", "retried");
  writer.Flush();
  EXPECT_TRUE(writer.LastWriteOk("save"));
  // The failed text is not kept for a later try; only the newly submitted one reaches the disk.
  EXPECT_EQ(disk.written, (std::vector<std::string>{"save=retried"}));
}

}  // namespace
}  // namespace engine
