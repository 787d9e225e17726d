// An exclusive hold on a folder for as long as the game runs, so that two games never write one
// save folder at once. The system lets go of it at any end of the process, kill -9 included.
#pragma once
#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the folder (flock on the folder itself, so nothing is written into it). False, with the
  // reason, only when another process holds it; a folder that cannot be opened or locked for another
  // reason is logged and played on unlocked.
  bool Take(const std::filesystem::path& dir, std::string& error);

 private:
  int fd_ = -1;
};

}  // namespace engine
