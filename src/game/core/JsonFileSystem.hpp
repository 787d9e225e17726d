// The scrambled save file in the data folder: test, write, read, delete, and recovery from a damaged file.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/MainData.hpp"

namespace game {

class JsonFileSystem {
 public:
  // The scrambling key: the setting "saveKey" (8 ASCII letters).
  static std::string key();

  static bool ExistsJson(std::string_view fileName);

  // Writes the record's compact JSON, scrambled, as the whole file (temporary file renamed over it)
  // and waits until it is on disk. The previous file, when it still reads as a record, is kept as
  // "<fileName>.bak" first; a previous file that does not read is moved aside rather than overwritten
  // (and nothing is written if it cannot be moved). Logs the outcome; false when nothing was written.
  static bool SaveByJson(const MainData& data, std::string_view fileName);

  // The same save without waiting: builds the scrambled text here and hands it, with the file's whole
  // path in today's data folder, to the one background writer, which writes the newest text it holds. False (logged) only when no text could be built;
  // a failed write is logged by the writer with the system's reason, and the next save tries again.
  static bool SaveInBackground(const MainData& data, std::string_view fileName);
  // Waits until every save handed over so far has reached the disk (or failed).
  static void WaitForSaves();

  // The two halves of a save. The main thread's: the record as scrambled compact JSON (nothing, logged,
  // when the key is invalid). The writer's: keep the previous file, then put the text durably in place
  // at `file`, the whole path fixed when the save was handed over.
  static std::optional<std::string> ScrambledText(const MainData& data, std::string_view fileName);
  static bool WriteScrambled(const std::filesystem::path& file, const std::string& scrambled);

  // The record in the file, made whole, once the saves handed over before have landed; nothing (logged) when it cannot be read, unscrambled or parsed.
  static std::optional<MainData> LoadFromJson(std::string_view fileName);

  static void DeleteSaveFile(std::string_view fileName);

  // Start-up's load. Nothing when there is neither the file nor its backup: the caller starts a new
  // game. A file that does not read (or is missing beside a backup) is recovered from "<fileName>.bak"
  // before this returns: the damaged bytes are kept as "<fileName>.damaged-<unix time>" without taking
  // the file's name away, then the backup's bytes replace the file atomically. When the backup does
  // not read either, both are moved aside and nothing means a new game, so no unreadable file is left
  // where a save would overwrite it; `unreadableKeptAt` then gets the path of the damaged bytes, for
  // the player. Damaged bytes already kept are not kept twice, and only the newest few copies stay.
  // With an invalid key nothing is moved and nothing is returned.
  static std::optional<MainData> LoadOrRecover(std::string_view fileName,
                                               std::filesystem::path* unreadableKeptAt = nullptr);

  // Whether the latest save failed (a full disk, a read-only folder), or the restore at start-up did;
  // a save that lands clears it. The log tells the first failure of a streak and the save that ends
  // it. Safe to ask from any thread.
  static bool SavesFailing();
};

}  // namespace game
