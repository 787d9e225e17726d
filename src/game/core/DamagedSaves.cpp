#include "game/core/DamagedSaves.hpp"

#include <algorithm>
#include <chrono>
#include <charconv>
#include <tuple>

#include "engine/core/Log.hpp"
#include "engine/io/Files.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Files;

constexpr std::string_view kMark = ".damaged-";

// A kept copy and the age its name gives: the unix time, then the counter of a name taken twice.
struct Copy {
  std::string name;
  long long seconds = 0, counter = 0;
  bool operator<(const Copy& o) const { return std::tie(seconds, counter, name) < std::tie(o.seconds, o.counter, o.name); }
};

bool ReadNumber(std::string_view text, long long& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// The copy a folder entry names: "<save>[.bak].damaged-<seconds>[-<counter>]".
std::optional<Copy> CopyNamed(std::string_view entry, std::string_view save) {
  if (entry.substr(0, save.size()) != save) return std::nullopt;
  std::string_view rest = entry.substr(save.size());
  if (rest.substr(0, 4) == ".bak") rest.remove_prefix(4);
  if (rest.substr(0, kMark.size()) != kMark) return std::nullopt;
  rest.remove_prefix(kMark.size());
  Copy copy{std::string(entry)};
  std::size_t dash = rest.find('-');
  if (!ReadNumber(rest.substr(0, dash), copy.seconds)) return std::nullopt;
  if (dash != std::string_view::npos && !ReadNumber(rest.substr(dash + 1), copy.counter)) return std::nullopt;
  return copy;
}

// The save's kept copies, oldest first.
std::vector<Copy> CopiesOf(const fs::path& dir, std::string_view save) {
  std::vector<Copy> copies;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (auto copy = CopyNamed(entry.path().filename().string(), save); copy && entry.is_regular_file(ec))
      copies.push_back(*copy);
  std::sort(copies.begin(), copies.end());
  return copies;
}

// "<name>.damaged-<unix time>", with a counter past every copy of this second, so that the new copy
// sorts as the newest even where an older one of the same second was removed.
std::string FreeName(const fs::path& dir, std::string_view save, std::string_view name) {
  long long seconds = std::chrono::duration_cast<std::chrono::seconds>(
                          std::chrono::system_clock::now().time_since_epoch()).count();
  long long counter = 0;
  for (const Copy& copy : CopiesOf(dir, save))
    if (copy.seconds == seconds) counter = std::max(counter, copy.counter + 1);
  std::string stem = std::string(name) + std::string(kMark) + std::to_string(seconds);
  for (;; ++counter) {
    std::string target = counter ? stem + "-" + std::to_string(counter) : stem;
    if (!Files::Exists(target, dir)) return target;
  }
}

}  // namespace

DamagedSaves::Place DamagedSaves::PlaceFor(const fs::path& dir, std::string_view save, std::string_view name,
                                           const std::optional<std::string>& bytes) {
  if (bytes) {
    engine::Files::Quiet quiet;  // a copy that cannot be read is simply not the same
    for (const Copy& copy : CopiesOf(dir, save))
      if (Files::ReadAllText(copy.name, dir) == bytes) return {copy.name, true};
  }
  return {FreeName(dir, save, name), false};
}

void DamagedSaves::Prune(const fs::path& dir, std::string_view save, const std::vector<std::string>& keep) {
  std::vector<Copy> copies = CopiesOf(dir, save);
  std::size_t left = copies.size();
  for (const Copy& copy : copies) {
    if (left <= kKept) return;
    if (std::find(keep.begin(), keep.end(), copy.name) != keep.end()) continue;
    if (Files::Delete(copy.name, dir)) {
      --left;
      engine::Log::Info("removed the oldest damaged save copy {}", Files::PathOf(copy.name, dir).string());
    } else {
      engine::Log::Warn("could not remove the old damaged save copy {}: {}", Files::PathOf(copy.name, dir).string(),
                        Files::LastError());
    }
  }
}

}  // namespace game
