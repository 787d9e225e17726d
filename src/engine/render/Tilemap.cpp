/*
 * Stores tile names by cell and widens the bounds to take in each cell set. Clearing a tile leaves
 * the bounds alone, so they can cover more than the tiles present.
 */
#include "engine/render/Tilemap.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"

namespace engine {

void Tilemap::SetTile(Vector3Int cell, std::string_view name) {
  if (name.empty()) {
    tiles_.erase(cell);
    return;
  }
  tiles_.insert_or_assign(cell, std::string(name));
  Grow(cell);
}

std::string Tilemap::GetTile(Vector3Int cell) const {
  auto it = tiles_.find(cell);
  return it == tiles_.end() ? std::string() : it->second;
}

bool Tilemap::HasTile(Vector3Int cell) const { return tiles_.contains(cell); }

Vector3 Tilemap::GetCellCenterLocal(Vector3Int cell) const {
  // x and y get the half-cell offset but z does not: cell (2, 0, 0) of size 1 has its centre at
  // (2.5, 0.5, 0).
  return {(static_cast<float>(cell.x) + 0.5f) * cellSize.x, (static_cast<float>(cell.y) + 0.5f) * cellSize.y,
          static_cast<float>(cell.z) * cellSize.z};
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const { return transform().TransformPoint(GetCellCenterLocal(cell)); }

void Tilemap::Grow(Vector3Int cell) {
  BoundsInt b = cellBounds();
  if (b.Contains(cell)) return;
  // Empty bounds start at the cell itself; merging would drag in their unused origin.
  if (size.x <= 0 || size.y <= 0 || size.z <= 0) {
    origin = cell;
    size = {1, 1, 1};
    return;
  }
  Vector3Int lo{std::min(origin.x, cell.x), std::min(origin.y, cell.y), std::min(origin.z, cell.z)};
  Vector3Int end = b.max();
  // The end is exclusive, hence the + 1: bounds of just cell 2, grown to cell 5, end at 6 with
  // size 4.
  Vector3Int hi{std::max(end.x, cell.x + 1), std::max(end.y, cell.y + 1), std::max(end.z, cell.z + 1)};
  origin = lo;
  size = {hi.x - lo.x, hi.y - lo.y, hi.z - lo.z};
}

}  // namespace engine
