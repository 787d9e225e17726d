// A test-only preload library over one watched folder: it can write a journal of the file
// operations made there (for a model of power loss) and make them fail as a full disk (writes fail
// with ENOSPC) or a read-only folder (every change fails with EROFS) would. Tests steer it through
// the exported idle_disk_* functions; everything outside the folder goes straight to the C library.
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

pthread_mutex_t mutex = PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP;  // the shim calls itself (open in watch)
std::string watched;           // the folder, with a trailing '/'
int journal = -1;              // where operations are written, one a line
int failure = 0;               // 0, ENOSPC or EROFS
constexpr int kMaxFd = 4096;
std::string* fdNames[kMaxFd];  // the watched files open for writing, by descriptor

template <class Fn>
Fn Real(const char* name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

using WriteFn = ssize_t (*)(int, const void*, size_t);
ssize_t RealWrite(int fd, const void* data, size_t size) {
  static auto real = Real<WriteFn>("write");
  return real(fd, data, size);
}

// The name inside the watched folder ("." for the folder itself), or empty for any other path.
std::string Inside(const char* path) {
  if (!path || watched.empty()) return {};
  std::string p(path);
  if (p + "/" == watched) return ".";
  return p.compare(0, watched.size(), watched) == 0 ? p.substr(watched.size()) : std::string();
}

void Note(const std::string& line) {
  if (journal < 0) return;
  std::string text = line + "\n";
  RealWrite(journal, text.data(), text.size());
}

std::string Hex(const void* data, size_t size) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < size; ++i) {
    unsigned char c = static_cast<const unsigned char*>(data)[i];
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

struct Guard {
  Guard() { pthread_mutex_lock(&mutex); }
  ~Guard() { pthread_mutex_unlock(&mutex); }
};

bool ReadOnly() { return failure == EROFS; }

int Refuse(int err) {
  errno = err;
  return -1;
}

// The change of one or two watched names: journaled, or refused in a read-only folder.
template <class Call>
int Change(const char* op, const char* a, const char* b, Call call) {
  Guard guard;
  std::string x = Inside(a), y = b ? Inside(b) : std::string();
  if (x.empty() && y.empty()) return call();
  if (ReadOnly()) return Refuse(EROFS);
  int result = call();
  if (result == 0) Note(std::string(op) + " " + x + (b ? " " + y : std::string()));
  return result;
}

int OpenWatched(const char* path, int flags, mode_t mode, int fd) {
  (void)mode;
  std::string name = Inside(path);
  if (fd < 0 || name.empty() || fd >= kMaxFd) return fd;
  if (flags & (O_WRONLY | O_RDWR)) {
    delete fdNames[fd];
    fdNames[fd] = new std::string(name);
    Note(std::string("open ") + ((flags & O_TRUNC) ? "trunc " : "keep ") + name);
  } else if (name == ".") {
    delete fdNames[fd];
    fdNames[fd] = new std::string(".");
  }
  return fd;
}

using OpenFn = int (*)(const char*, int, ...);
int OpenVia(const char* real, const char* path, int flags, mode_t mode) {
  auto fn = Real<OpenFn>(real);
  Guard guard;
  if (!Inside(path).empty() && ReadOnly() && (flags & (O_WRONLY | O_RDWR | O_CREAT))) return Refuse(EROFS);
  return OpenWatched(path, flags, mode, fn(path, flags, mode));
}

mode_t ModeOf(int flags, va_list args) { return (flags & O_CREAT) ? static_cast<mode_t>(va_arg(args, int)) : 0; }

}  // namespace

extern "C" {

void idle_disk_watch(const char* dir, const char* journalPath) {
  Guard guard;
  watched = std::string(dir) + "/";
  if (journal >= 0) close(journal);
  journal = journalPath ? open(journalPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
}

void idle_disk_fail(int err) {
  Guard guard;
  failure = err;
}

int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  mode_t mode = ModeOf(flags, args);
  va_end(args);
  return OpenVia("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  mode_t mode = ModeOf(flags, args);
  va_end(args);
  return OpenVia("open64", path, flags, mode);
}

ssize_t write(int fd, const void* data, size_t size) {
  if (fd >= 0 && fd < kMaxFd) {
    Guard guard;
    if (fdNames[fd]) {
      if (failure) return Refuse(failure);
      ssize_t n = RealWrite(fd, data, size);
      if (n > 0) Note("write " + *fdNames[fd] + " " + Hex(data, static_cast<size_t>(n)));
      return n;
    }
  }
  return RealWrite(fd, data, size);
}

int fsync(int fd) {
  static auto real = Real<int (*)(int)>("fsync");
  int result = real(fd);
  Guard guard;
  if (result == 0 && fd >= 0 && fd < kMaxFd && fdNames[fd]) Note("fsync " + *fdNames[fd]);
  return result;
}

int close(int fd) {
  static auto real = Real<int (*)(int)>("close");
  if (fd >= 0 && fd < kMaxFd) {
    Guard guard;
    delete fdNames[fd];
    fdNames[fd] = nullptr;
  }
  return real(fd);
}

int rename(const char* from, const char* to) {
  static auto real = Real<int (*)(const char*, const char*)>("rename");
  return Change("rename", from, to, [&] { return real(from, to); });
}

int link(const char* from, const char* to) {
  static auto real = Real<int (*)(const char*, const char*)>("link");
  return Change("link", from, to, [&] { return real(from, to); });
}

int unlink(const char* path) {
  static auto real = Real<int (*)(const char*)>("unlink");
  return Change("unlink", path, nullptr, [&] { return real(path); });
}

int mkdir(const char* path, mode_t mode) {
  static auto real = Real<int (*)(const char*, mode_t)>("mkdir");
  return Change("mkdir", path, nullptr, [&] { return real(path, mode); });
}

}  // extern "C"
