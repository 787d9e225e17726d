// Finds objects by a driver PATH: "/"-separated names, each a descendant of the one before.
#pragma once
#include <string_view>

namespace engine {

class GameObject;

class ScenePath {
 public:
  // The first segment is searched among the top-level objects and all their descendants, each
  // following one among the descendants of the previous match, depth first. Inactive objects are
  // found too (callers decide what inactive means); when an early match leads nowhere the next
  // candidate is tried. Null when nothing matches or the path has an empty segment.
  static GameObject* Find(std::string_view path);
};

}  // namespace engine
