// An integer grid cell (or cell count) in three axes.
#pragma once
#include <compare>

namespace engine {

struct Vector3Int {
  int x = 0, y = 0, z = 0;
  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr auto operator<=>(const Vector3Int&) const = default;
};

// A box of cells: min is the first cell inside, size the count along each axis.
struct BoundsInt {
  Vector3Int min;
  Vector3Int size;
  constexpr Vector3Int max() const { return min + size; }  // first cell past the end
  constexpr bool Contains(Vector3Int c) const {
    return c.x >= min.x && c.y >= min.y && c.z >= min.z && c.x < max().x && c.y < max().y && c.z < max().z;
  }
  constexpr bool operator==(const BoundsInt&) const = default;
};

}  // namespace engine
