// One thread that puts the newest text of each file on disk, so that a frame never waits for the disk.
// A text handed over while an older one for the same file still waits replaces it: nothing queues up.
#pragma once
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class BackgroundWriter {
 public:
  // Runs on the writer thread, one file at a time; false when the text did not reach the disk.
  using WriteFn = std::function<bool(const std::string& name, const std::string& text)>;

  explicit BackgroundWriter(WriteFn write);
  // Writes what still waits, then stops the thread.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  void Submit(const std::string& name, std::string text);
  // Waits until every text handed over so far has been written (or has failed).
  void Flush();
  // Whether the newest text written for the file reached the disk (false before any write).
  bool LastWriteOk(const std::string& name);

 private:
  void Loop();

  WriteFn write_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::map<std::string, std::string> waiting_;
  std::map<std::string, bool> lastOk_;
  bool writing_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
