/*
 * Reads and replaces whole files by plain name, with POSIX calls where the data must survive a
 * crash. Each operation that takes a name turns it into a path through PathOf first, and an empty
 * path ends it. New text goes to a temporary neighbour, is flushed, renamed over the target, and
 * then the folder is flushed; that order is what keeps a target whole. Failures are recorded per
 * thread in lastError and logged through Report, while the chosen folder is shared by all threads.
 */
#include "engine/io/Files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Log.hpp"

namespace fs = std::filesystem;

namespace engine {
namespace {

fs::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "idle-dungeon";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/idle-dungeon";
  return fs::current_path() / "idle-dungeon-data";
}

fs::path& Dir() {
  static fs::path dir;
  return dir;
}

// A zero byte is refused because the system calls would stop at it and act on a shorter name.
bool PlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

thread_local std::string lastError;
// A count rather than a flag, so Quiet objects may nest.
thread_local int quietScopes = 0;

// Logs a failure unless a Files::Quiet lives on this thread.
template <class... A>
void Report(fmt::format_string<A...> f, A&&... a) {
  if (quietScopes == 0) Log::Error(f, std::forward<A>(a)...);
}

// Records why a call failed, from errno or a std::error_code, and gives false for the caller.
bool Failed(std::string_view call, const fs::path& path, const std::string& reason) {
  lastError = std::string(call) + " of " + path.string() + ": " + reason;
  return false;
}
// Call it straight after the failing call: a close or unlink in between may change errno.
bool FailedErrno(std::string_view call, const fs::path& path) { return Failed(call, path, std::strerror(errno)); }

bool WriteAndSync(const fs::path& path, std::string_view text) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return FailedErrno("open", path);
  size_t done = 0;
  // A write may take only part of the text, so the loop goes on from what was taken.
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes sets no errno; EIO keeps an old, unrelated reason out of LastError.
      if (n == 0) errno = EIO;
      FailedErrno("write", path);
      ::close(fd);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  // The text must be on disk before the caller renames the file, or a crash could leave the
  // target's name on missing data.
  if (::fsync(fd) != 0) {
    FailedErrno("fsync", path);
    ::close(fd);
    return false;
  }
  return ::close(fd) == 0 || FailedErrno("close", path);
}

// Makes the folder's entries (a rename, a link, a new file) durable.
void SyncFolder(const fs::path& dir) {
  // A failure here does not fail the operation, as the change itself has already been made.
  if (int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
    if (::fsync(dfd) != 0) Log::Warn("cannot flush the folder {}: {}", dir.string(), std::strerror(errno));
    ::close(dfd);
  }
}

// Creates the folder and any missing parent, flushing each new folder's parent so that the
// folder survives a power loss.
bool CreateDurably(const fs::path& dir) {
  std::error_code ec;
  // Ends the recursion: at a folder that exists, or at the empty parent of a relative path such as
  // "saves".
  if (dir.empty() || fs::is_directory(dir, ec)) return true;
  if (!CreateDurably(dir.parent_path())) return false;
  // Another process may create the folder after the check above, so EEXIST is no failure.
  if (::mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) return FailedErrno("mkdir", dir);
  SyncFolder(dir.parent_path().empty() ? fs::path(".") : dir.parent_path());
  return true;
}

}  // namespace

void Files::SetDataDir(const fs::path& dir) {
  // The folder is kept even when it cannot be created; later operations then report their own
  // failures.
  Dir() = dir;
  if (!CreateDurably(dir)) Log::Error("cannot create data folder {}: {}", dir.string(), lastError);
}

const fs::path& Files::DataDir() {
  if (Dir().empty()) SetDataDir(DefaultDataDir());
  return Dir();
}

fs::path Files::PathOf(std::string_view name, const fs::path& dir) {
  if (!PlainName(name)) {
    lastError = "refused file name '" + std::string(name) + "'";
    Report("{}", lastError);
    return {};
  }
  return dir / std::string(name);
}

bool Files::Exists(std::string_view name, const fs::path& dir) {
  auto p = PathOf(name, dir);
  std::error_code ec;
  return !p.empty() && fs::is_regular_file(p, ec);
}

std::optional<std::string> Files::ReadAllText(std::string_view name, const fs::path& dir) {
  auto p = PathOf(name, dir);
  if (p.empty()) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  if (!in) {
    FailedErrno("open", p);
    Report("cannot read {}: {}", p.string(), std::strerror(errno));
    return std::nullopt;
  }
  std::ostringstream s;
  // An empty file sets the fail bit of s, not of in, so it is returned as an empty text, not as
  // nothing.
  s << in.rdbuf();
  if (in.bad()) {
    Failed("read", p, "the read failed");
    Report("read of {} failed", p.string());
    return std::nullopt;
  }
  return s.str();
}

bool Files::WriteAllText(std::string_view name, std::string_view text, const fs::path& dir) {
  auto p = PathOf(name, dir);
  if (p.empty()) return false;
  // It stands in the target's folder because rename is atomic only within one file system. The
  // name is fixed ("mainData" gives "mainData.tmp"), so writes to one name must take turns.
  fs::path tmp = p;
  tmp += ".tmp";
  if (!WriteAndSync(tmp, text)) {
    Report("cannot write {}: {}", tmp.string(), lastError);
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), p.c_str()) != 0) {
    FailedErrno("rename", tmp);
    Report("cannot replace {}: {}", p.string(), lastError);
    ::unlink(tmp.c_str());
    return false;
  }
  SyncFolder(dir);  // makes the rename itself durable
  return true;
}

// A missing file gives false too; the reason is recorded but not logged.
bool Files::Delete(std::string_view name, const fs::path& dir) {
  auto p = PathOf(name, dir);
  if (p.empty()) return false;
  if (::unlink(p.c_str()) != 0) return FailedErrno("unlink", p);
  SyncFolder(dir);
  return true;
}

bool Files::Rename(std::string_view from, std::string_view to, const fs::path& dir) {
  auto a = PathOf(from, dir), b = PathOf(to, dir);
  if (a.empty() || b.empty()) return false;
  if (::rename(a.c_str(), b.c_str()) != 0) {
    FailedErrno("rename", a);
    Report("cannot rename {} to {}: {}", a.string(), b.string(), lastError);
    return false;
  }
  SyncFolder(dir);
  return true;
}

// A copy goes through a temporary file, so `to` never names a torn copy.
bool Files::KeepAs(std::string_view from, std::string_view to, const fs::path& dir) {
  auto a = PathOf(from, dir), b = PathOf(to, dir);
  if (a.empty() || b.empty()) return false;
  // link refuses an existing name by itself, so no separate check is needed. Both names then share
  // one file, but a later WriteAllText to `from` puts a new file under that name and leaves the
  // kept one as it was.
  if (::link(a.c_str(), b.c_str()) == 0) {
    SyncFolder(dir);
    return true;
  }
  // Must come before the copy, since WriteAllText would replace the existing file.
  if (errno == EEXIST) {
    FailedErrno("link", b);
    Report("cannot keep {} as {}: {}", a.string(), b.string(), lastError);
    return false;
  }
  auto text = ReadAllText(from, dir);
  return text && WriteAllText(to, *text, dir);
}

bool Files::LinkOver(std::string_view from, std::string_view to, const fs::path& dir) {
  auto a = PathOf(from, dir), b = PathOf(to, dir);
  if (a.empty() || b.empty()) return false;
  // rename() between two names of one file does nothing, which would leave the temporary behind.
  struct stat sa {}, sb {};
  if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino)
    return true;
  // link cannot replace a name, so the link is made under a temporary one and renamed. A leftover
  // temporary is removed first, or link would fail with EEXIST.
  fs::path tmp = b;
  tmp += ".tmp";
  ::unlink(tmp.c_str());
  bool linked = ::link(a.c_str(), tmp.c_str()) == 0 || FailedErrno("link", tmp);
  if (linked && ::rename(tmp.c_str(), b.c_str()) != 0) linked = FailedErrno("rename", tmp);
  if (!linked) {
    Report("cannot keep {} as {}: {}", a.string(), b.string(), lastError);
    ::unlink(tmp.c_str());
    return false;
  }
  // The folder is not flushed here, unlike in KeepAs, so a power loss may bring the older `to`
  // back.
  return true;
}

std::optional<FileStamp> Files::Stamp(std::string_view name, const fs::path& dir) {
  auto p = PathOf(name, dir);
  struct stat st {};
  if (p.empty() || ::stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileStamp{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                   static_cast<uint64_t>(st.st_size), int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec};
}

// A success does not clear it, so read it only after a call that failed.
const std::string& Files::LastError() { return lastError; }

Files::Quiet::Quiet() { ++quietScopes; }
Files::Quiet::~Quiet() { --quietScopes; }

}  // namespace engine
