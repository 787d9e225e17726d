#include "engine/io/Files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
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

bool PlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

bool WriteAndSync(const fs::path& path, std::string_view text) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) {
      ::close(fd);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  bool ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

void SyncFolder(const fs::path& dir) {
  if (int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

}  // namespace

void Files::SetDataDir(const fs::path& dir) {
  Dir() = dir;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) Log::Error("cannot create data folder {}: {}", dir.string(), ec.message());
}

const fs::path& Files::DataDir() {
  if (Dir().empty()) SetDataDir(DefaultDataDir());
  return Dir();
}

fs::path Files::PathOf(std::string_view name, const fs::path& dir) {
  if (!PlainName(name)) {
    Log::Error("refused file name '{}'", name);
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
    Log::Error("cannot read {}", p.string());
    return std::nullopt;
  }
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) {
    Log::Error("read of {} failed", p.string());
    return std::nullopt;
  }
  return s.str();
}

bool Files::WriteAllText(std::string_view name, std::string_view text, const fs::path& dir) {
  auto p = PathOf(name, dir);
  if (p.empty()) return false;
  fs::path tmp = p;
  tmp += ".tmp";
  if (!WriteAndSync(tmp, text)) {
    Log::Error("cannot write {}", tmp.string());
    std::error_code ec;
    fs::remove(tmp, ec);
    return false;
  }
  std::error_code ec;
  fs::rename(tmp, p, ec);
  if (ec) {
    Log::Error("cannot replace {}: {}", p.string(), ec.message());
    fs::remove(tmp, ec);
    return false;
  }
  SyncFolder(dir);  // makes the rename itself durable
  return true;
}

bool Files::Delete(std::string_view name, const fs::path& dir) {
  auto p = PathOf(name, dir);
  std::error_code ec;
  return !p.empty() && fs::remove(p, ec);
}

bool Files::Rename(std::string_view from, std::string_view to, const fs::path& dir) {
  auto a = PathOf(from, dir), b = PathOf(to, dir);
  if (a.empty() || b.empty()) return false;
  std::error_code ec;
  fs::rename(a, b, ec);
  if (ec) Log::Error("cannot rename {} to {}: {}", a.string(), b.string(), ec.message());
  return !ec;
}

bool Files::Copy(std::string_view from, std::string_view to, const fs::path& dir) {
  auto text = ReadAllText(from, dir);
  return text && WriteAllText(to, *text, dir);
}

bool Files::LinkOver(std::string_view from, std::string_view to, const fs::path& dir) {
  auto a = PathOf(from, dir), b = PathOf(to, dir);
  if (a.empty() || b.empty()) return false;
  fs::path tmp = b;
  tmp += ".tmp";
  std::error_code ec;
  fs::remove(tmp, ec);
  fs::create_hard_link(a, tmp, ec);
  if (!ec) fs::rename(tmp, b, ec);
  if (ec) {
    Log::Error("cannot keep {} as {}: {}", a.string(), b.string(), ec.message());
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

std::optional<FileStamp> Files::Stamp(std::string_view name, const fs::path& dir) {
  auto p = PathOf(name, dir);
  struct stat st {};
  if (p.empty() || ::stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileStamp{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                   static_cast<uint64_t>(st.st_size), int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec};
}

}  // namespace engine
