#include "game/core/JsonFileSystem.hpp"

#include <nlohmann/json.hpp>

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

using engine::Files;
using engine::Log;

std::string PathText(std::string_view fileName) { return Files::PathOf(fileName).string(); }

std::string BackupName(std::string_view fileName) { return std::string(fileName) + ".bak"; }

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

// The files this run wrote or read back whole, as they stood then. A file that still has its stamp
// needs no second reading before it becomes the backup.
class KnownFiles {
 public:
  void Remember(std::string_view name) {
    auto stamp = Files::Stamp(name);
    std::lock_guard lock(mutex_);
    if (stamp) known_[std::string(name)] = *stamp;
    else known_.erase(std::string(name));
  }
  void Forget(std::string_view name) {
    std::lock_guard lock(mutex_);
    known_.erase(std::string(name));
  }
  bool Unchanged(std::string_view name, const engine::FileStamp& stamp) {
    std::lock_guard lock(mutex_);
    auto it = known_.find(std::string(name));
    return it != known_.end() && it->second == stamp;
  }

 private:
  std::mutex mutex_;
  std::map<std::string, engine::FileStamp, std::less<>> known_;
};

// The writer with what it knows of the files, in one object: the writer, declared last, is destroyed
// first, so the writes it still finishes at exit find the stamps alive.
struct SaveWriter {
  KnownFiles known;
  engine::BackgroundWriter writer{JsonFileSystem::WriteScrambled};
};

SaveWriter& Saves() {
  static SaveWriter saves;
  return saves;
}

KnownFiles& Known() { return Saves().known; }

// Moves an unreadable file to "<name>.damaged-<unix time>" (with a counter if that name is taken).
bool MoveAside(std::string_view fileName) {
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch()).count();
  std::string target = std::string(fileName) + ".damaged-" + std::to_string(seconds);
  for (int n = 1; Files::Exists(target); ++n)
    target = std::string(fileName) + ".damaged-" + std::to_string(seconds) + "-" + std::to_string(n);
  if (!Files::Rename(fileName, target)) {
    Log::Error("save file {} damaged and cannot be moved aside; it is left untouched", PathText(fileName));
    return false;
  }
  Known().Forget(fileName);
  Log::Warn("save file {} damaged, moved to {}", PathText(fileName), PathText(target));
  return true;
}

// Before a save replaces the file: a readable one becomes the backup, an unreadable one is moved aside.
// A file this run wrote itself is linked as the backup without reading it; any other is read and checked.
bool KeepPrevious(std::string_view fileName) {
  auto stamp = Files::Stamp(fileName);
  if (!stamp) return true;
  if (Known().Unchanged(fileName, *stamp)) {
    if (!Files::LinkOver(fileName, BackupName(fileName)))
      Log::Warn("could not keep the backup {}", PathText(BackupName(fileName)));
    return true;
  }
  auto previous = Files::ReadAllText(fileName);
  std::string reason;
  if (previous && Parse(*previous, reason)) {
    if (!Files::WriteAllText(BackupName(fileName), *previous))
      Log::Warn("could not keep the backup {}", PathText(BackupName(fileName)));
    return true;
  }
  return MoveAside(fileName);
}

void SaveFailed(std::string_view fileName, std::string_view reason) {
  Log::Error("failed to save data to {}. \n {}", PathText(fileName), reason);
}

engine::BackgroundWriter& Writer() { return Saves().writer; }

}  // namespace

std::string JsonFileSystem::key() { return engine::Settings::String("saveKey"); }

bool JsonFileSystem::ExistsJson(std::string_view fileName) { return Files::Exists(fileName); }

bool JsonFileSystem::SaveByJson(const MainData& data, std::string_view fileName) {
  if (!SaveInBackground(data, fileName)) return false;
  WaitForSaves();
  return Writer().LastWriteOk(std::string(fileName));
}

bool JsonFileSystem::SaveInBackground(const MainData& data, std::string_view fileName) {
  auto scrambled = ScrambledText(data, fileName);
  if (scrambled) Writer().Submit(std::string(fileName), std::move(*scrambled));
  return scrambled.has_value();
}

std::optional<std::string> JsonFileSystem::ScrambledText(const MainData& data, std::string_view fileName) {
  // Invalid UTF-8 in a text field is replaced rather than failing every save from then on.
  auto text = ToJson(data).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  auto scrambled = EncryptionSystem::StrEncryption(text, key());
  if (!scrambled) SaveFailed(fileName, "the save key is not 8 ASCII letters");
  return scrambled;
}

// A failure is logged; the next save tries again.
bool JsonFileSystem::WriteScrambled(const std::string& fileName, const std::string& scrambled) {
  if (!KeepPrevious(fileName)) {
    SaveFailed(fileName, "the previous file is damaged and could not be moved aside");
    return false;
  }
  if (!Files::WriteAllText(fileName, scrambled)) {
    SaveFailed(fileName, "the file could not be written");
    return false;
  }
  Known().Remember(fileName);
  Log::Debug("successfully saved data to {}.", PathText(fileName));
  return true;
}


void JsonFileSystem::WaitForSaves() { Writer().Flush(); }

std::optional<MainData> JsonFileSystem::LoadFromJson(std::string_view fileName) {
  WaitForSaves();  // a read sees every save handed over before it
  auto scrambled = Files::ReadAllText(fileName);
  std::string reason = "the file cannot be read";
  std::optional<MainData> data;
  if (scrambled) data = Parse(*scrambled, reason);
  if (!data) Log::Error("failed to load data from {}. \n {}", PathText(fileName), reason);
  return data;
}

void JsonFileSystem::DeleteSaveFile(std::string_view fileName) {
  if (!Files::Delete(fileName))
    Log::Error("failed to delete data from {}. \n {}", PathText(fileName), "no such file, or it cannot be removed");
}

std::optional<MainData> JsonFileSystem::LoadOrRecover(std::string_view fileName) {
  if (!EncryptionSystem::IsValidKey(key())) {
    Log::Error("save key refused: it must be 8 ASCII letters; {} left untouched", PathText(fileName));
    return std::nullopt;
  }
  if (!Files::Exists(fileName)) return std::nullopt;
  if (auto data = LoadFromJson(fileName)) {
    Known().Remember(fileName);
    return data;
  }
  if (!MoveAside(fileName)) return std::nullopt;
  std::string backup = BackupName(fileName);
  if (!Files::Exists(backup)) return std::nullopt;
  if (auto data = LoadFromJson(backup)) {
    Log::Warn("save restored from the backup {}", PathText(backup));
    return data;
  }
  MoveAside(backup);
  return std::nullopt;
}

}  // namespace game
