/*
 * Checks how a tilemap maps cells to world positions and stores tile names. The fixture puts the
 * map on a child of a grid object, so moving or scaling the grid has to show in the cell centres.
 * Later steps of the tile test build on the tiles set before them.
 */
#include <gtest/gtest.h>

#include "engine/app/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Tilemap.hpp"

using namespace engine;

namespace {

class TilemapTest : public ::testing::Test {
 protected:
  TilemapTest() {
    grid = GameObject::New("Grid");
    map = GameObject::New("Ground", &grid->transform())->AddComponent<Tilemap>();
  }
  Engine engine;
  GameObject* grid = nullptr;
  Tilemap* map = nullptr;
};

TEST_F(TilemapTest, CellCentreGoesThroughTheTransform) {
  struct Case {
    Vector3 gridPosition;
    Vector3 gridScale;
    Vector3 cellSize;
    Vector3Int cell;
    Vector3 centre;
  };
  // A centre is grid position + grid scale * (cell + 0.5) * cell size. In the third case x is 10 +
  // 4.5 * 0.5 = 12.25 and y is -4 + 8.5 * 0.25 = -1.875.
  const Case cases[] = {
      {{0, 0, 0}, {1, 1, 1}, {1, 1, 0}, {0, 0, 0}, {0.5f, 0.5f, 0}},
      {{0, 0, 0}, {1, 1, 1}, {1, 1, 0}, {-3, 2, 0}, {-2.5f, 2.5f, 0}},
      {{10, -4, 1}, {1, 1, 1}, {0.5f, 0.25f, 0}, {4, 8, 0}, {12.25f, -1.875f, 1}},
      {{1, 1, 0}, {2, 2, 1}, {1, 1, 0}, {1, -1, 0}, {4, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cell.x << "," << c.cell.y);
    grid->transform().localPosition = c.gridPosition;
    grid->transform().localScale = c.gridScale;
    map->cellSize = c.cellSize;
    Vector3 got = map->GetCellCenterWorld(c.cell);
    EXPECT_NEAR(got.x, c.centre.x, 1e-5);
    EXPECT_NEAR(got.y, c.centre.y, 1e-5);
    EXPECT_NEAR(got.z, c.centre.z, 1e-5);
  }
}

TEST_F(TilemapTest, TilesReadBackAndBoundsGrowToCoverThem) {
  map->SetTile({2, 3, 0}, "wall");
  EXPECT_EQ(map->cellBounds(), (BoundsInt{{2, 3, 0}, {1, 1, 1}}));
  map->SetTile({-1, 5, 0}, "floor");
  // Columns -1 to 2 and rows 3 to 5 are covered, which gives the size 4 by 3.
  EXPECT_EQ(map->cellBounds(), (BoundsInt{{-1, 3, 0}, {4, 3, 1}}));
  EXPECT_EQ(map->GetTile({-1, 5, 0}), "floor");
  EXPECT_TRUE(map->HasTile({2, 3, 0}));
  EXPECT_EQ(map->GetTile({0, 4, 0}), "");
  // An empty name removes the tile, but the bounds keep their size.
  map->SetTile({2, 3, 0}, "");
  EXPECT_FALSE(map->HasTile({2, 3, 0}));
  EXPECT_EQ(map->cellBounds().size, (Vector3Int{4, 3, 1}));
}

}  // namespace
