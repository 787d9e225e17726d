// The unreadable save files kept aside in a save's folder, "<save>.damaged-<unix time>" (and
// "<save>.bak.damaged-…" for a backup): one copy of each damaged content, only the newest few.
#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class DamagedSaves {
 public:
  static constexpr std::size_t kKept = 5;

  // Where the damaged bytes of `name` (the save `save` or its backup) are to be kept: a copy kept
  // earlier with the same bytes (`existing`), else a new free name. Unread bytes match no copy.
  struct Place {
    std::string name;
    bool existing = false;
  };
  static Place PlaceFor(const std::filesystem::path& dir, std::string_view save, std::string_view name,
                        const std::optional<std::string>& bytes);

  // Removes the oldest copies of the save beyond kKept, never one named in `keep` (the copies just
  // made durable, whatever their names say of their age).
  static void Prune(const std::filesystem::path& dir, std::string_view save, const std::vector<std::string>& keep);
};

}  // namespace game
