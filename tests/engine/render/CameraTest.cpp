/*
 * Checks the mapping between world and screen points in both directions, and which camera counts
 * as the main one. The mapping depends on the static Screen size, which the tests change and the
 * fixture puts back afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    auto* o = GameObject::New("Main Camera");
    o->transform().localPosition = {2, 3, -10};
    camera = o->AddComponent<Camera>();
  }
  // Screen is shared by the whole process, so a changed size would otherwise leak into later
  // tests.
  ~CameraTest() override {
    Screen::width = 1080;
    Screen::height = 1920;
  }
  Engine engine;
  Camera* camera = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, CentreAndCornersMapToTheScreenEdges) {
  // Screen z is the distance from the camera at z = -10: world z 0 gives 10 and z 1 gives 11. With
  // the camera at y = 3, size 5 shows y from -2 to 8.
  struct Case {
    int width, height;
    Vector3 world;
    Vector3 screen;
  };
  // Portrait 1080x1920 at size 5 sees 2.8125 units either side; landscape sees 8.888...
  const Case cases[] = {
      {1080, 1920, {2, 3, 0}, {540, 960, 10}},
      {1080, 1920, {2 - 2.8125f, -2, 0}, {0, 0, 10}},
      {1080, 1920, {2 + 2.8125f, 8, 1}, {1080, 1920, 11}},
      {1920, 1080, {2 + 5 * 16 / 9.f, -2, 0}, {1920, 0, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.screen.x << "," << c.screen.y);
    Screen::width = c.width;
    Screen::height = c.height;
    ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, 1e-2f);
    ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, 1e-4f);
  }
}

TEST_F(CameraTest, ScreenToWorldUndoesWorldToScreen) {
  camera->orthographicSize = 3.5f;
  // The points need not be in view: y = 40 lies far above it and must still come back.
  for (Vector3 p : {Vector3{-7.25f, 4.5f, 0}, Vector3{0.1f, -0.3f, 2}, Vector3{12, 40, -3}})
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p, 1e-4f);
}

TEST_F(CameraTest, ADegenerateScreenGivesFiniteResults) {
  // A size of 0 by 0 leaves no aspect ratio to compute, yet the results must not be infinite or
  // NaN.
  Screen::width = 0;
  Screen::height = 0;
  Vector3 s = camera->WorldToScreenPoint({1, 1, 0});
  Vector3 w = camera->ScreenToWorldPoint({1, 1, 0});
  EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(w.x) && std::isfinite(w.y));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCamera) {
  auto* second = GameObject::New("Second")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), camera);
  // Disabling the component and deactivating its object both take a camera out of the choice.
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  camera->SetEnabled(true);
  // Second is still inactive and no frame runs in between, so the destroyed camera must drop out
  // at once.
  Destroy(&camera->gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
