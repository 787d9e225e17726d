#include "game/core/JsonFileSystem.hpp"

#include <nlohmann/json.hpp>

#include <atomic>
#include <map>
#include <mutex>

#include "engine/core/Log.hpp"
#include "engine/io/BackgroundWriter.hpp"
#include "engine/io/Files.hpp"
#include "engine/io/Settings.hpp"
#include "game/core/DamagedSaves.hpp"
#include "game/core/EncryptionSystem.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Files;
using engine::Log;

// A file with its folder fixed: a save handed over for one data folder lands there, even when the
// data folder changes before the writer gets to it.
struct SaveFile {
  fs::path dir;
  std::string name;
  fs::path Path() const { return Files::PathOf(name, dir); }
  SaveFile Named(std::string other) const { return {dir, std::move(other)}; }
};

SaveFile InDataDir(std::string_view fileName) { return {Files::DataDir(), std::string(fileName)}; }

std::string PathText(std::string_view fileName) { return Files::PathOf(fileName).string(); }

SaveFile Backup(const SaveFile& file) { return file.Named(file.name + ".bak"); }

// The record in a scrambled text, or the reason it cannot be read.
std::optional<MainData> Parse(std::string_view scrambled, std::string& reason) {
  auto text = EncryptionSystem::ReStrEncryption(scrambled, JsonFileSystem::key());
  if (!text) {
    reason = "the text cannot be unscrambled";
    return std::nullopt;
  }
  auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    reason = "the unscrambled text is not a JSON object";
    return std::nullopt;
  }
  return ReadMainData(json);
}

// A save file as read: its scrambled text, and the record in it when there is one.
struct SavedText {
  std::optional<std::string> text;
  std::optional<MainData> record;
};

// Reads the file in the data folder; a text that does not give a record is logged with the reason.
SavedText ReadSave(std::string_view fileName) {
  SavedText read{Files::ReadAllText(fileName), std::nullopt};
  std::string reason = "the file cannot be read";
  if (read.text) read.record = Parse(*read.text, reason);
  if (!read.record) Log::Error("failed to load data from {}. \n {}", PathText(fileName), reason);
  return read;
}

// The files this run wrote or read back whole, as they stood then. A file that still has its stamp
// needs no second reading before it becomes the backup.
class KnownFiles {
 public:
  void Remember(const SaveFile& file) {
    auto stamp = Files::Stamp(file.name, file.dir);
    std::lock_guard lock(mutex_);
    if (stamp) known_[file.Path()] = *stamp;
    else known_.erase(file.Path());
  }
  void Forget(const SaveFile& file) {
    std::lock_guard lock(mutex_);
    known_.erase(file.Path());
  }
  bool Unchanged(const SaveFile& file, const engine::FileStamp& stamp) {
    std::lock_guard lock(mutex_);
    auto it = known_.find(file.Path());
    return it != known_.end() && it->second == stamp;
  }

 private:
  std::mutex mutex_;
  std::map<fs::path, engine::FileStamp> known_;
};

// The file whose failing saves have been logged: a failure is logged when it starts, and once more
// when a save to that file lands again, not at every attempt in between.
class FailureLog {
 public:
  bool Starts(const fs::path& file) {
    std::lock_guard lock(mutex_);
    if (failing_ == file) return false;
    failing_ = file;
    return true;
  }
  bool Ends(const fs::path& file) {
    std::lock_guard lock(mutex_);
    if (failing_ != file) return false;
    failing_.clear();
    return true;
  }
  void Reset() {
    std::lock_guard lock(mutex_);
    failing_.clear();
  }

 private:
  std::mutex mutex_;
  fs::path failing_;
};

// The writer with what it knows of the files, in one object: the writer, declared last, is destroyed
// first, so the writes it still finishes at exit find the stamps alive.
struct SaveWriter {
  KnownFiles known;
  FailureLog failureLog;
  std::atomic<bool> failing{false};  // whether the latest save (or the restore at start-up) failed
  engine::BackgroundWriter writer{[](const std::string& path, const std::string& scrambled) {
    return JsonFileSystem::WriteScrambled(path, scrambled);
  }};
};

SaveWriter& Saves() {
  static SaveWriter saves;
  return saves;
}

KnownFiles& Known() { return Saves().known; }

void SaveFailed(const fs::path& path, std::string_view reason) {
  Saves().failing = true;
  if (Saves().failureLog.Starts(path)) Log::Error("failed to save data to {}. \n {}", path.string(), reason);
}

void SaveLanded(const fs::path& path) {
  Saves().failing = false;
  if (Saves().failureLog.Ends(path)) Log::Warn("saving data to {} works again", path.string());
}

// Takes an unreadable file's name away, its bytes kept under their damaged name, or under the name of
// a copy kept earlier with the same bytes. The name they are kept under; nothing when the file stays.
std::optional<SaveFile> MoveAside(const SaveFile& file, std::string_view save, const std::optional<std::string>& bytes) {
  auto place = DamagedSaves::PlaceFor(file.dir, save, file.name, bytes);
  SaveFile target = file.Named(place.name);
  if (!(place.existing ? Files::Delete(file.name, file.dir) : Files::Rename(file.name, target.name, file.dir)))
    return std::nullopt;
  Known().Forget(file);
  Log::Warn("save file {} damaged, moved to {}", file.Path().string(), target.Path().string());
  return target;
}

// Before a save replaces the file: a readable one becomes the backup, an unreadable one is moved aside.
// A file this run wrote itself is linked as the backup without reading it; any other is read and checked.
// False when the save must not go on; `backupLost` gets why a readable file did not become the backup.
bool KeepPrevious(const SaveFile& file, std::string& backupLost) {
  auto stamp = Files::Stamp(file.name, file.dir);
  if (!stamp) return true;
  SaveFile backup = Backup(file);
  if (Known().Unchanged(file, *stamp)) {
    if (!Files::LinkOver(file.name, backup.name, file.dir)) backupLost = Files::LastError();
    return true;
  }
  auto previous = Files::ReadAllText(file.name, file.dir);
  std::string reason;
  if (previous && Parse(*previous, reason)) {
    if (!Files::WriteAllText(backup.name, *previous, file.dir)) backupLost = Files::LastError();
    return true;
  }
  auto aside = MoveAside(file, file.name, previous);
  if (aside) DamagedSaves::Prune(file.dir, file.name, {aside->name});
  return aside.has_value();
}

engine::BackgroundWriter& Writer() { return Saves().writer; }

// Keeps the damaged file's bytes under their damaged name (or finds them kept already), then puts the
// backup's bytes in the file's place atomically; older copies go only after that. Where a step fails
// (a read-only folder) nothing else changes and the game plays from the backup, told that its
// progress is not being kept.
void RestoreFromBackup(const SaveFile& file, bool damagedFileThere, const std::optional<std::string>& damaged,
                       const std::string& backupText) {
  std::vector<std::string> kept;
  if (damagedFileThere) {
    auto place = DamagedSaves::PlaceFor(file.dir, file.name, file.name, damaged);
    if (!place.existing && !Files::KeepAs(file.name, place.name, file.dir)) {
      SaveFailed(file.Path(), "the damaged file could not be kept aside: " + Files::LastError());
      return;
    }
    kept.push_back(place.name);
    Log::Warn("save file {} damaged, kept as {}", file.Path().string(), file.Named(place.name).Path().string());
  }
  if (!Files::WriteAllText(file.name, backupText, file.dir)) {
    SaveFailed(file.Path(), "the backup could not be put in its place: " + Files::LastError());
    return;
  }
  Known().Remember(file);
  Log::Warn("save restored from the backup {}", Backup(file).Path().string());
  DamagedSaves::Prune(file.dir, file.name, kept);
}

// Neither the file nor its backup reads: both are moved aside, so that no unreadable file is left
// where the new game's save would overwrite it. Where the player finds the damaged bytes: the
// file's copy, else the backup's (the file itself where it could not be moved).
fs::path SetAsideUnreadable(const SaveFile& file, bool hasFile, const SavedText& current, const SavedText& backup) {
  std::vector<std::string> kept;
  fs::path keptAt;
  auto setAside = [&](const SaveFile& damaged, const std::optional<std::string>& bytes) {
    auto moved = MoveAside(damaged, file.name, bytes);
    if (moved) kept.push_back(moved->name);
    else Log::Error("save file {} damaged and cannot be moved aside; it is left untouched: {}", damaged.Path().string(),
                    Files::LastError());
    if (keptAt.empty()) keptAt = moved ? moved->Path() : damaged.Path();
  };
  if (hasFile) setAside(file, current.text);
  if (backup.text) setAside(Backup(file), backup.text);
  DamagedSaves::Prune(file.dir, file.name, kept);
  return keptAt;
}

}  // namespace

std::string JsonFileSystem::key() { return engine::Settings::String("saveKey"); }

bool JsonFileSystem::ExistsJson(std::string_view fileName) { return Files::Exists(fileName); }

bool JsonFileSystem::SaveByJson(const MainData& data, std::string_view fileName) {
  if (!SaveInBackground(data, fileName)) return false;
  WaitForSaves();
  return Writer().LastWriteOk(Files::PathOf(fileName).string());
}

// The whole path is taken here, on the main thread: the writer never looks at the data folder.
bool JsonFileSystem::SaveInBackground(const MainData& data, std::string_view fileName) {
  auto path = Files::PathOf(fileName);
  auto scrambled = path.empty() ? std::nullopt : ScrambledText(data, fileName);
  if (scrambled) Writer().Submit(path.string(), std::move(*scrambled));
  return scrambled.has_value();
}

std::optional<std::string> JsonFileSystem::ScrambledText(const MainData& data, std::string_view fileName) {
  // Invalid UTF-8 in a text field is replaced rather than failing every save from then on.
  auto text = ToJson(data).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  auto scrambled = EncryptionSystem::StrEncryption(text, key());
  if (!scrambled) SaveFailed(Files::PathOf(fileName), "the save key is not 8 ASCII letters");
  return scrambled;
}

// A failure is logged when saves start failing, with its reason; the next save tries again.
bool JsonFileSystem::WriteScrambled(const fs::path& file, const std::string& scrambled) {
  Files::Quiet quiet;  // the reasons below are logged once per failing streak, not at every save
  SaveFile save{file.parent_path(), file.filename().string()};
  std::string backupLost;
  if (!KeepPrevious(save, backupLost)) {
    SaveFailed(file, "the previous file is damaged and could not be moved aside: " + Files::LastError());
    return false;
  }
  if (!Files::WriteAllText(save.name, scrambled, save.dir)) {
    SaveFailed(file, Files::LastError());
    return false;
  }
  Known().Remember(save);
  if (!backupLost.empty()) Log::Warn("could not keep the backup {}: {}", Backup(save).Path().string(), backupLost);
  SaveLanded(file);
  Log::Debug("successfully saved data to {}.", file.string());
  return true;
}


void JsonFileSystem::WaitForSaves() { Writer().Flush(); }

std::optional<MainData> JsonFileSystem::LoadFromJson(std::string_view fileName) {
  WaitForSaves();  // a read sees every save handed over before it
  return ReadSave(fileName).record;
}

void JsonFileSystem::DeleteSaveFile(std::string_view fileName) {
  if (!Files::Delete(fileName))
    Log::Error("failed to delete data from {}. \n {}", PathText(fileName), "no such file, or it cannot be removed");
}

bool JsonFileSystem::SavesFailing() { return Saves().failing; }

// The damaged file keeps its name until the backup's bytes replace it in one rename, so a crash or
// a power loss at any step leaves a whole record under the file's name or the backup's. A missing
// file beside a whole backup (a crash of an older recovery) is restored the same way.
std::optional<MainData> JsonFileSystem::LoadOrRecover(std::string_view fileName, fs::path* unreadableKeptAt) {
  if (!EncryptionSystem::IsValidKey(key())) {
    Log::Error("save key refused: it must be 8 ASCII letters; {} left untouched", PathText(fileName));
    return std::nullopt;
  }
  // A new run: what an earlier game in this process met is not this one's.
  Saves().failing = false;
  Saves().failureLog.Reset();
  SaveFile file = InDataDir(fileName), backup = Backup(file);
  bool hasFile = Files::Exists(fileName);
  if (!hasFile && !Files::Exists(backup.name)) return std::nullopt;
  WaitForSaves();
  SavedText current = hasFile ? ReadSave(fileName) : SavedText{};
  if (current.record) {
    Known().Remember(file);
    return current.record;
  }
  SavedText kept = Files::Exists(backup.name) ? ReadSave(backup.name) : SavedText{};
  if (kept.record) {
    RestoreFromBackup(file, hasFile, current.text, *kept.text);
    return kept.record;
  }
  fs::path keptAt = SetAsideUnreadable(file, hasFile, current, kept);
  if (unreadableKeptAt) *unreadableKeptAt = keptAt;
  return std::nullopt;
}

}  // namespace game
