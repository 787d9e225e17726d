// A grid of named tiles on its object, with the bounds it covers and cell-to-world positions.
#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Vector3Int.hpp"

namespace engine {

class Tilemap : public Component {
 public:
  Vector3Int origin{};  // first cell of the bounds
  Vector3Int size{};    // cells covered from origin; grows as tiles are set outside it
  Vector3 cellSize{1, 1, 0};

  // Places a tile by sprite name; an empty name clears the cell.
  void SetTile(Vector3Int cell, std::string_view name);
  std::string GetTile(Vector3Int cell) const;  // "" when the cell is empty
  bool HasTile(Vector3Int cell) const;
  BoundsInt cellBounds() const { return {origin, size}; }
  // The centre of a cell in world space, through the object's transform.
  Vector3 GetCellCenterWorld(Vector3Int cell) const;
  Vector3 GetCellCenterLocal(Vector3Int cell) const;
  const std::map<Vector3Int, std::string>& tiles() const { return tiles_; }

 private:
  void Grow(Vector3Int cell);
  std::map<Vector3Int, std::string> tiles_;
};

}  // namespace engine
