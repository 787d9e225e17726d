// The persistent data folder: plain file names only, whole-file reads, atomic whole-file writes.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Which file a name stands for and its last change: equal stamps mean the file was not replaced.
struct FileStamp {
  uint64_t device = 0, inode = 0, size = 0;
  int64_t modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

class Files {
 public:
  // Chooses (and creates, durably) the data folder; until then it is $XDG_DATA_HOME/idle-dungeon.
  static void SetDataDir(const std::filesystem::path& dir);
  static const std::filesystem::path& DataDir();
  // Every operation below works in the data folder, or in `dir` when a caller fixed its folder
  // earlier (a background write keeps the folder its save was handed over for).
  // A plain name inside the folder; names with a path separator or ".." are refused (empty path).
  static std::filesystem::path PathOf(std::string_view name, const std::filesystem::path& dir = DataDir());
  static bool Exists(std::string_view name, const std::filesystem::path& dir = DataDir());
  // The whole file, or nothing (logged) when it cannot be read.
  static std::optional<std::string> ReadAllText(std::string_view name, const std::filesystem::path& dir = DataDir());
  // Writes a temporary file in the same folder, flushes it and renames it over the target (then
  // flushes the folder), so a crash leaves either the old file or the new one, never a torn one.
  // A failed write leaves no temporary file behind.
  static bool WriteAllText(std::string_view name, std::string_view text, const std::filesystem::path& dir = DataDir());
  static bool Delete(std::string_view name, const std::filesystem::path& dir = DataDir());
  static bool Rename(std::string_view from, std::string_view to, const std::filesystem::path& dir = DataDir());
  // Keeps the file `from` also under the new name `to` (a hard link, else a durable copy) without
  // taking `from` away; the folder is flushed. False (logged) when `to` exists or neither works.
  static bool KeepAs(std::string_view from, std::string_view to, const std::filesystem::path& dir = DataDir());
  // Makes `to` a second name of the file `from` (a hard link that atomically replaces `to`), so a
  // file can be kept under another name without reading or copying it. False (logged) on failure.
  static bool LinkOver(std::string_view from, std::string_view to, const std::filesystem::path& dir = DataDir());
  // Nothing when there is no such file.
  static std::optional<FileStamp> Stamp(std::string_view name, const std::filesystem::path& dir = DataDir());
  // Why the last operation above that failed on this thread failed: the call, its file and the
  // system's reason ("write of /…/mainData.tmp: No space left on device").
  static const std::string& LastError();

  // While one lives, the failures of the operations above on this thread are recorded for
  // LastError but not logged: the caller reports them itself (the save writer logs a failing
  // save once, not at every attempt).
  class Quiet {
   public:
    Quiet();
    ~Quiet();
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
  };
};

}  // namespace engine
