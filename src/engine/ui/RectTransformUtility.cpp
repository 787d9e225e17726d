/*
 * Converts points between screen pixels, canvas space and a rect's local space. An incoming screen
 * point becomes a canvas point, then a world point through the root of the rect's tree, then a
 * local point; outgoing points take the opposite path. Nothing is cached, so each call uses the
 * transforms as they are.
 */
#include "engine/ui/RectTransformUtility.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

// The transform whose local space is canvas space: the rect's top-level ancestor.
const Transform& CanvasTransform(const RectTransform& rect) {
  // A rect without a parent is its own canvas transform.
  const Transform* t = &rect;
  while (t->parent()) t = t->parent();
  return *t;
}

}  // namespace

Vector3 RectTransformUtility::CanvasToWorld(const RectTransform& rect, Vector2 canvasPoint) {
  return CanvasTransform(rect).TransformPoint(canvasPoint);
}

Vector2 RectTransformUtility::WorldToCanvas(const RectTransform& rect, Vector3 world) {
  return CanvasTransform(rect).InverseTransformPoint(world).xy();
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                               Vector2& local) {
  Vector3 scale = rect.lossyScale();
  // A zero scale on x or y has no inverse, so local is left unwritten.
  if (scale.x == 0 || scale.y == 0) return false;
  Vector3 world = CanvasToWorld(rect, Canvas::ScreenToCanvas(screenPoint));
  local = rect.InverseTransformPoint(world).xy();
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
  Vector2 local;
  // The && keeps local from being read when the conversion failed. Points exactly on an edge count
  // as inside.
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::CanvasPointOf(const RectTransform& rect) { return WorldToCanvas(rect, rect.position()); }

Vector2 RectTransformUtility::CanvasCenterOf(const RectTransform& rect) {
  // The centre is measured from the pivot: a 100 by 40 rect with its pivot at the bottom-left
  // corner gives (50, 20).
  return WorldToCanvas(rect, rect.TransformPoint(rect.rect().center()));
}

Vector2 RectTransformUtility::ScreenPointOf(const RectTransform& rect) {
  return Canvas::CanvasToScreen(CanvasPointOf(rect));
}

Vector2 RectTransformUtility::ScreenCenterOf(const RectTransform& rect) {
  return Canvas::CanvasToScreen(CanvasCenterOf(rect));
}

}  // namespace engine
