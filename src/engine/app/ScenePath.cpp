#include "engine/app/ScenePath.hpp"

#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

namespace engine {
namespace {

std::vector<std::string_view> Segments(std::string_view path) {
  std::vector<std::string_view> out;
  while (true) {
    size_t slash = path.find('/');
    out.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) return out;
    path.remove_prefix(slash + 1);
  }
}

// Tries every object named names[at] among the candidates and their descendants, depth first, and
// continues the path below it; with visibleOnly, only a final match active in the hierarchy counts.
GameObject* Match(const std::vector<Transform*>& candidates, const std::vector<std::string_view>& names, size_t at,
                  bool visibleOnly) {
  for (auto* c : candidates) {
    if (c->gameObject().name == names[at]) {
      if (at + 1 == names.size()) {
        if (!visibleOnly || c->gameObject().activeInHierarchy()) return &c->gameObject();
      } else if (auto* found = Match(c->children(), names, at + 1, visibleOnly)) {
        return found;
      }
    }
    if (auto* found = Match(c->children(), names, at, visibleOnly)) return found;
  }
  return nullptr;
}

}  // namespace

GameObject* ScenePath::Find(std::string_view path) {
  if (!Scene::HasCurrent()) return nullptr;
  auto names = Segments(path);
  for (auto n : names)
    if (n.empty()) return nullptr;
  // What a player can see wins, as a click would; a hidden object is found when nothing visible is.
  if (auto* visible = Match(Scene::Current().roots(), names, 0, true)) return visible;
  return Match(Scene::Current().roots(), names, 0, false);
}

}  // namespace engine
