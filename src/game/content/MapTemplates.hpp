// Map templates read from assets/maps/<name>.json: ground and wall tiles with their colliders and
// the spawn-point groups of the map's Map component.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class MapTemplates {
 public:
  // One map as its file describes it.
  struct Strip {
    int from = 0, to = 0;  // cells covered, both included
    int at = 0;            // the row (ground) or column (wall)
  };
  struct Group {
    engine::Vector3 at{};      // where the hero stands
    engine::Vector3 point0{};  // child 0, relative to the group
    engine::Vector3 point1{};  // child 1, relative to the group
  };
  struct MapPlan {
    std::string name;
    int theme = 0;
    std::vector<Strip> ground, walls;
    std::vector<Group> groups;
  };

  // The maps and the number of spawn-point groups the battle code reads from each.
  struct Need {
    const char* name;
    size_t groups;
  };
  static const std::vector<Need>& Maps();

  // Reads, checks and registers every map; false (with a log line per fault)
  // when a map is missing, damaged or has fewer groups than the code reads.
  static bool Install();

  // Parses one map file's text; nothing (with the reason in error) when it is malformed.
  static std::optional<MapPlan> Parse(const std::string& name, const std::string& text, std::string& error);
  // Builds the map object with its Map component.
  static engine::GameObject* Build(const MapPlan& plan, engine::Transform* parent);
};

}  // namespace game
