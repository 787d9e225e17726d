/*
 * Loads the game's maps from JSON and registers a builder for each. Install reads and parses every
 * listed map once, up front; the registered function then builds a fresh object tree from the
 * stored plan each time it is called. Build lays the tiles with their colliders first, then the
 * Map component with its spawn points.
 */
#include "game/content/MapTemplates.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Assets.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/Tilemap.hpp"
#include "engine/resources/Resources.hpp"
#include "game/battle/Map.hpp"

namespace game {

using engine::GameObject;
using nlohmann::json;

namespace {

engine::Vector3 Point(const json& v) { return {v.at(0).get<float>(), v.at(1).get<float>(), 0}; }

// Both ends of a strip are inclusive. For ground, "at" is the row and from..to are columns; for
// walls, "at" is the column and from..to are rows.
std::vector<MapTemplates::Strip> Strips(const json& list) {
  std::vector<MapTemplates::Strip> out;
  for (const auto& s : list) out.push_back({s.at("from").get<int>(), s.at("to").get<int>(), s.at("at").get<int>()});
  return out;
}

// A solid box over a run of cells, on an object of its own (a static body).
void AddCollider(GameObject& parent, const char* name, engine::Vector2 centre, engine::Vector2 size) {
  GameObject* box = GameObject::New(name, &parent.transform());
  box->transform().localPosition = {centre.x, centre.y, 0};
  box->AddComponent<engine::BoxCollider2D>()->size = size;
}

void BuildGround(const MapTemplates::MapPlan& plan, GameObject& root) {
  GameObject* ground = GameObject::New("Ground", &root.transform());
  auto* tiles = ground->AddComponent<engine::Tilemap>();
  const std::string floor = "tile/floor" + std::to_string(plan.theme);
  const std::string wall = "tile/wall" + std::to_string(plan.theme);
  for (const auto& s : plan.ground) {
    for (int x = s.from; x <= s.to; ++x) {
      tiles->SetTile({x, s.at, 0}, floor);
      tiles->SetTile({x, s.at - 1, 0}, wall);
    }
    // The + 1 counts the inclusive end: cells 2 to 5 give width 4 and centre 2 + 4 / 2 = 4. The
    // box is one cell high, on the floor row, so the wall tiles drawn below it have no collider.
    float width = static_cast<float>(s.to - s.from + 1);
    AddCollider(*ground, "GroundBox", {s.from + width / 2, s.at + 0.5f}, {width, 1});
  }
  for (const auto& w : plan.walls) {
    for (int y = w.from; y <= w.to; ++y) tiles->SetTile({w.at, y, 0}, wall);
    float height = static_cast<float>(w.to - w.from + 1);
    AddCollider(*ground, "WallBox", {w.at + 0.5f, w.from + height / 2}, {1, height});
  }
}

void BuildGroups(const MapTemplates::MapPlan& plan, GameObject& root) {
  auto* map = root.AddComponent<Map>();
  GameObject* points = GameObject::New("PlayerPoints", &root.transform());
  for (size_t i = 0; i < plan.groups.size(); ++i) {
    // A group's name is its index in the plan, and playerPointList is filled in the same order, so
    // reordering groups in the file changes which index finds them.
    const auto& g = plan.groups[i];
    GameObject* group = GameObject::New(std::to_string(i), &points->transform());
    group->transform().localPosition = g.at;
    GameObject::New("0", &group->transform())->transform().localPosition = g.point0;
    GameObject::New("1", &group->transform())->transform().localPosition = g.point1;
    map->playerPointList.emplace_back(group);
  }
}

}  // namespace

const std::vector<MapTemplates::Need>& MapTemplates::Maps() {
  static const std::vector<Need> kMaps = {{"MainMap", 31},    {"BossMap", 1},   {"ExpMap", 1}, {"CoinMap", 1},
                                          {"DiamondMap", 1}, {"MijingMap", 1}, {"YSMap", 1}};
  return kMaps;
}

// A missing "theme" becomes 0 and missing "walls" an empty list, but "ground" and "groups" are
// required. A syntax error, an absent key or a wrong type throws inside the try block and comes
// back as nullopt with the message in error.
std::optional<MapTemplates::MapPlan> MapTemplates::Parse(const std::string& name, const std::string& text,
                                                          std::string& error) {
  try {
    json doc = json::parse(text);
    MapPlan plan;
    plan.name = name;
    plan.theme = doc.value("theme", 0);
    plan.ground = Strips(doc.at("ground"));
    plan.walls = Strips(doc.value("walls", json::array()));
    for (const auto& g : doc.at("groups"))
      plan.groups.push_back({Point(g.at("at")), Point(g.at("point0")), Point(g.at("point1"))});
    return plan;
  } catch (const json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

GameObject* MapTemplates::Build(const MapPlan& plan, engine::Transform* parent) {
  GameObject* root = GameObject::New(plan.name, parent);
  BuildGround(plan, *root);
  BuildGroups(plan, *root);
  return root;
}

bool MapTemplates::Install() {
  bool ok = true;
  for (const Need& need : Maps()) {
    const std::string file = std::string("maps/") + need.name + ".json";
    std::string error;
    auto text = engine::Assets::ReadText(file, error);
    auto plan = text ? Parse(need.name, *text, error) : std::nullopt;
    if (!plan) {
      engine::Log::Error("content: map {} cannot be loaded: {}", file, error);
      ok = false;
      continue;
    }
    // Too few groups makes Install return false, yet the map is still registered below; an
    // unreadable one is skipped by the continue above.
    if (plan->groups.size() < need.groups) {
      engine::Log::Error("content: map {} has {} spawn-point groups, the game reads {}", file, plan->groups.size(),
                         need.groups);
      ok = false;
    }
    // The plan is captured by value because the local one ends with this loop pass.
    engine::Resources::Register(need.name, [plan = *plan](const std::string&, engine::Transform* parent) {
      return Build(plan, parent);
    });
  }
  return ok;
}

}  // namespace game
