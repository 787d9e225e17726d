/*
 * Holds an exclusive flock on a folder until the object goes away, and so turns away a second game
 * on the same folder. Only a lock held elsewhere makes Take return false; other failures are
 * logged and let the game run without the lock.
 */
#include "engine/io/FolderLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.hpp"

namespace engine {

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool FolderLock::Take(const std::filesystem::path& dir, std::string& error) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    Log::Warn("cannot open the data folder {} to hold it: {}", dir.string(), std::strerror(errno));
    return true;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
  // Saved because close may change errno.
  int why = errno;
  ::close(fd_);
  fd_ = -1;
  if (why == EWOULDBLOCK) {
    error = "another game is already running on the save folder " + dir.string();
    return false;
  }
  Log::Warn("cannot hold the data folder {}: {}", dir.string(), std::strerror(why));
  return true;
}

}  // namespace engine
