/*
 * Checks how anchors, pivot, size and scale turn into positions, first inside a parent of known
 * size, then through the canvas to the screen and back. The layout tests work from a 1000 x 800
 * parent whose corners lie at -500, -400 and 500, 400. The screen tests hang their child under the
 * canvas root instead, and one of them rewrites the shared Screen size for each window it tries.
 */
#include <gtest/gtest.h>

#include "support/UiFixture.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "engine/ui/UI.hpp"

using namespace engine;

namespace {

// The tolerance is absolute, 0.001 on each axis. A miss does not stop the test, so the label tells
// which case failed.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

class RectTransformTest : public UiFixture {
 protected:
  // A 1000 x 800 parent centred on its pivot.
  RectTransform* Parent() {
    auto* rt = AddRect(UI::NewObject("Parent"));
    rt->sizeDelta = {1000, 800};
    return rt;
  }
};

TEST_F(RectTransformTest, ChildRectFollowsAnchorsPivotAndSize) {
  struct Case {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, pos, size;
    Vector2 localPosition;
    Rect rect;
  };
  // With stretched anchors the size is added to the parent's: in the margins case 1000 - 100 = 900
  // wide and 800 - 40 = 760 high. The pivot then sits at the parent's corner plus the offset, -500
  // + 50 = -450 and -400 + 20 = -380. The rect is relative to the pivot, so it starts at 0, 0
  // there.
  const Case cases[] = {
      {"point anchor at centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {100, 50}, {10, 20}, {-50, -25, 100, 50}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {490, 390}, {-100, -50, 100, 50}},
      {"full stretch", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0}, {-500, -400, 1000, 800}},
      {"stretch with margins, pivot bottom-left", {0, 0}, {1, 1}, {0, 0}, {50, 20}, {-100, -40}, {-450, -380}, {0, 0, 900, 760}},
      {"bottom strip", {0, 0}, {1, 0}, {.5f, 0}, {0, 10}, {0, 60}, {0, -390}, {-500, 0, 1000, 60}},
  };
  auto* parent = Parent();
  for (auto& c : cases) {
    auto* rt = AddRect(UI::NewObject("Child", parent));
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->sizeDelta = c.size;
    // Comes after the anchors, pivot and size, so that the offset is applied with the case's own
    // values in place.
    rt->SetAnchoredPosition(c.pos);
    ExpectNear(rt->localPosition.xy(), c.localPosition, c.what);
    ExpectNear(rt->anchoredPosition(), c.pos, c.what);
    ExpectNear(rt->rect().min(), c.rect.min(), c.what);
    ExpectNear(rt->rect().size(), c.rect.size(), c.what);
  }
}

TEST_F(RectTransformTest, SetAnchorsAndPivotKeepTheAnchoredPosition) {
  auto* rt = AddRect(UI::NewObject("Child", Parent()));
  rt->SetAnchoredPosition({30, 40});
  // The offset is kept and the local position moves: -500 + 30 = -470 and -400 + 40 = -360.
  rt->SetAnchors({0, 0}, {0, 0});
  ExpectNear(rt->localPosition.xy(), {-470, -360}, "bottom-left anchor");
  rt->SetPivot({0, 0});
  ExpectNear(rt->anchoredPosition(), {30, 40}, "pivot moved");
  rt->SetSize({200, 300});
  ExpectNear(rt->size(), {200, 300}, "size");
}

TEST_F(RectTransformTest, WorldCornersApplyScaleAndParentOffset) {
  auto* parent = Parent();
  parent->localPosition = {100, 0, 0};
  auto* rt = AddRect(UI::NewObject("Child", parent));
  rt->sizeDelta = {100, 50};
  rt->localScale = {2, 2, 1};
  auto corners = rt->GetWorldCorners();
  // Scale 2 doubles the half size of 50 x 25 to 100 x 50, around a pivot that the parent puts at x
  // = 100: from 0 to 200 across and from -50 to 50 up.
  ExpectNear(corners[0].xy(), {0, -50}, "bottom-left");
  ExpectNear(corners[2].xy(), {200, 50}, "top-right");
}

TEST_F(RectTransformTest, ScreenPointToLocalPointAcrossScreenSizes) {
  struct Case {
    int width, height;
  };
  // Portrait at half size, a square window (height limits), a wide window (height limits).
  const Case screens[] = {{540, 960}, {1000, 1000}, {1920, 1080}};
  auto* rt = AddRect(UI::NewObject("Child", &Canvas::Root().transform()));
  rt->SetAnchoredPosition({100, 200});
  rt->localScale = {2, 2, 1};
  for (auto& s : screens) {
    Screen::width = s.width;
    Screen::height = s.height;
    float k = Canvas::scaleFactor();
    // The whole canvas fits and fills one axis.
    Vector2 low = Canvas::CanvasToScreen({-540, -960}), high = Canvas::CanvasToScreen({540, 960});
    EXPECT_GE(low.x, -1e-3f);
    EXPECT_GE(low.y, -1e-3f);
    EXPECT_LE(high.x, s.width + 1e-3f);
    EXPECT_LE(high.y, s.height + 1e-3f);
    EXPECT_TRUE(std::abs(high.x - low.x - s.width) < 1e-2f || std::abs(high.y - low.y - s.height) < 1e-2f);

    // The point lies 300, 400 canvas units from the centre. Less the child's offset of 100, 200
    // that leaves 200, 200, and the child's scale of 2 halves it to 100, 100.
    Vector2 screen{s.width / 2.f + 300 * k, s.height / 2.f + 400 * k};
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screen, local));
    ExpectNear(local, {100, 100}, "local point");
    ExpectNear(RectTransformUtility::ScreenPointOf(*rt), {s.width / 2.f + 100 * k, s.height / 2.f + 200 * k}, "pivot");
  }
}

TEST_F(RectTransformTest, FlatScaleHasNoLocalPoint) {
  auto* rt = AddRect(UI::NewObject("Child", &Canvas::Root().transform()));
  // A zero scale on x and y cannot be inverted, so both calls must answer false.
  rt->localScale = {0, 0, 1};
  Vector2 local;
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {540, 960}, local));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {540, 960}));
}

}  // namespace
