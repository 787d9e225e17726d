// Finds objects by a driver PATH: "/"-separated names, each a descendant of the one before.
#pragma once
#include <string_view>

namespace engine {

class GameObject;

class ScenePath {
 public:
  // The first segment is searched among the top-level objects and all their descendants, each
  // following one among the descendants of the previous match, depth first. Where a name repeats,
  // the first match that is active in the hierarchy wins; inactive objects are found only when no
  // active one matches (callers decide what inactive means). When an early match leads nowhere the
  // next candidate is tried. Null when nothing matches or the path has an empty segment.
  static GameObject* Find(std::string_view path);
};

}  // namespace engine
