/*
 * Looks a path up among the finished clips, then among the paths known to fail, and asks the
 * provider only when both miss. The functions share one Library, built on first use.
 */
#include "engine/audio/ClipLibrary.hpp"

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

struct Library {
  ClipLibrary::Provider provider;
  // The transparent comparator lets a string_view be looked up without building a string.
  std::map<std::string, std::unique_ptr<Clip>, std::less<>> clips;
  std::set<std::string, std::less<>> unknown;
};

Library& State() {
  static Library library;
  return library;
}

}  // namespace

void ClipLibrary::SetProvider(Provider provider) {
  State().provider = std::move(provider);
  State().unknown.clear();
}

const Clip* ClipLibrary::Get(std::string_view path) {
  auto& s = State();
  if (auto it = s.clips.find(path); it != s.clips.end()) return it->second.get();
  if (s.unknown.contains(path)) return nullptr;
  std::optional<Clip> made = s.provider ? s.provider(path) : std::nullopt;
  if (!made) {
    Log::Warn("unknown clip {}", path);
    s.unknown.emplace(path);
    return nullptr;
  }
  // The requested path wins over one the provider set, so clip.path matches the key the clip is
  // stored under.
  made->path = path;
  auto [it, added] = s.clips.emplace(std::string(path), std::make_unique<Clip>(std::move(*made)));
  return it->second.get();
}

void ClipLibrary::Clear() {
  auto& s = State();
  s.provider = nullptr;
  s.clips.clear();
  s.unknown.clear();
}

}  // namespace engine
