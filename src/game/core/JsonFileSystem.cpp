#include "game/core/JsonFileSystem.hpp"

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>

#include "engine/core/Log.hpp"
#include "engine/io/BackgroundWriter.hpp"
#include "engine/io/Files.hpp"
#include "engine/io/Settings.hpp"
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

// The writer with what it knows of the files, in one object: the writer, declared last, is destroyed
// first, so the writes it still finishes at exit find the stamps alive.
struct SaveWriter {
  KnownFiles known;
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
  Log::Error("failed to save data to {}. \n {}", path.string(), reason);
}

std::string Seconds() {
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch()).count());
}

// "<name>.damaged-<unix time>", with a counter if that name is taken.
SaveFile DamagedName(const SaveFile& file) {
  std::string stem = file.name + ".damaged-" + Seconds();
  SaveFile target = file.Named(stem);
  for (int n = 1; Files::Exists(target.name, target.dir); ++n) target = file.Named(stem + "-" + std::to_string(n));
  return target;
}

// Moves an unreadable file to its damaged name.
bool MoveAside(const SaveFile& file) {
  SaveFile target = DamagedName(file);
  if (!Files::Rename(file.name, target.name, file.dir)) {
    Log::Error("save file {} damaged and cannot be moved aside; it is left untouched", file.Path().string());
    return false;
  }
  Known().Forget(file);
  Log::Warn("save file {} damaged, moved to {}", file.Path().string(), target.Path().string());
  return true;
}

// Before a save replaces the file: a readable one becomes the backup, an unreadable one is moved aside.
// A file this run wrote itself is linked as the backup without reading it; any other is read and checked.
bool KeepPrevious(const SaveFile& file) {
  auto stamp = Files::Stamp(file.name, file.dir);
  if (!stamp) return true;
  SaveFile backup = Backup(file);
  if (Known().Unchanged(file, *stamp)) {
    if (!Files::LinkOver(file.name, backup.name, file.dir))
      Log::Warn("could not keep the backup {}", backup.Path().string());
    return true;
  }
  auto previous = Files::ReadAllText(file.name, file.dir);
  std::string reason;
  if (previous && Parse(*previous, reason)) {
    if (!Files::WriteAllText(backup.name, *previous, file.dir))
      Log::Warn("could not keep the backup {}", backup.Path().string());
    return true;
  }
  return MoveAside(file);
}

engine::BackgroundWriter& Writer() { return Saves().writer; }

// Keeps the damaged file's bytes under their damaged name, then puts the backup's bytes in the
// file's place atomically. Where either step fails (a read-only folder) nothing else changes and
// the game plays from the backup, told that its progress is not being kept.
void RestoreFromBackup(const SaveFile& file, bool damagedFileThere, const std::string& backupText) {
  SaveFile aside = DamagedName(file);
  if (damagedFileThere && !Files::KeepAs(file.name, aside.name, file.dir)) {
    SaveFailed(file.Path(), "the damaged file could not be kept aside: " + Files::LastError());
    return;
  }
  if (damagedFileThere) Log::Warn("save file {} damaged, kept as {}", file.Path().string(), aside.Path().string());
  if (!Files::WriteAllText(file.name, backupText, file.dir)) {
    SaveFailed(file.Path(), "the backup could not be put in its place: " + Files::LastError());
    return;
  }
  Known().Remember(file);
  Log::Warn("save restored from the backup {}", Backup(file).Path().string());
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

// A failure is logged; the next save tries again.
bool JsonFileSystem::WriteScrambled(const fs::path& file, const std::string& scrambled) {
  SaveFile save{file.parent_path(), file.filename().string()};
  if (!KeepPrevious(save)) {
    SaveFailed(file, "the previous file is damaged and could not be moved aside: " + Files::LastError());
    return false;
  }
  if (!Files::WriteAllText(save.name, scrambled, save.dir)) {
    SaveFailed(file, Files::LastError());
    return false;
  }
  Known().Remember(save);
  Saves().failing = false;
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
std::optional<MainData> JsonFileSystem::LoadOrRecover(std::string_view fileName) {
  if (!EncryptionSystem::IsValidKey(key())) {
    Log::Error("save key refused: it must be 8 ASCII letters; {} left untouched", PathText(fileName));
    return std::nullopt;
  }
  Saves().failing = false;  // a new run: what an earlier game in this process met is not this one's
  SaveFile file = InDataDir(fileName), backup = Backup(file);
  bool hasFile = Files::Exists(fileName);
  if (!hasFile && !Files::Exists(backup.name)) return std::nullopt;
  if (hasFile) {
    if (auto data = LoadFromJson(fileName)) {
      Known().Remember(file);
      return data;
    }
  }
  SavedText kept = Files::Exists(backup.name) ? ReadSave(backup.name) : SavedText{};
  if (!kept.record) {
    if (hasFile) MoveAside(file);
    if (kept.text) MoveAside(backup);
    return std::nullopt;
  }
  RestoreFromBackup(file, hasFile, *kept.text);
  return kept.record;
}

}  // namespace game
