/*
 * Walks paths of names through a layout's objects. Object records a miss as an error, while Find
 * stays silent.
 */
#include "engine/ui/LayoutBinder.hpp"

namespace engine {

GameObject* LayoutBinder::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const Transform* at = &root_.transform();
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    if (part.empty()) return nullptr;
    // Takes the first match and never backtracks: for "Row/Icon", if the first Row has no Icon, a
    // later Row is not tried.
    at = at->FindDeep(part);
    if (!at) return nullptr;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return &at->gameObject();
}

GameObject* LayoutBinder::Object(std::string_view path) {
  GameObject* object = Find(path);
  if (!object) Fail("missing control " + std::string(path));
  return object;
}

void LayoutBinder::Fail(const std::string& what) { errors_.push_back("layout " + layout_ + ": " + what); }

}  // namespace engine
