/*
 * Places a rectangle relative to its parent's: the anchors span a region of the parent's rect,
 * sizeDelta adds to that region's size, and the pivot is the local origin. The anchored position
 * is not stored but derived from localPosition and AnchorReference, and sizes are worked out up
 * the parent chain on each call.
 */
#include "engine/ui/RectTransform.hpp"

#include <memory>

#include "engine/core/GameObject.hpp"

namespace engine {
namespace {

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

RectTransform* RectTransform::parentRect() const { return dynamic_cast<RectTransform*>(parent()); }

Vector2 RectTransform::AnchorRectSize() const {
  auto* p = parentRect();
  return p ? Mul(p->size(), anchorMax - anchorMin) : Vector2{};
}

Rect RectTransform::rect() const {
  Vector2 size = AnchorRectSize() + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// The point in the parent's space that anchored positions count from. In a 1000 x 600 parent with
// a centred pivot, both anchors at (0, 1) give (-500, 300), its top-left corner.
Vector2 RectTransform::AnchorReference() const {
  auto* p = parentRect();
  if (!p) return {};
  Rect r = p->rect();
  return r.min() + Mul(r.size(), Lerp(anchorMin, anchorMax, pivot));
}

Vector2 RectTransform::anchoredPosition() const { return localPosition.xy() - AnchorReference(); }

void RectTransform::SetAnchoredPosition(Vector2 position) {
  Vector2 p = AnchorReference() + position;
  localPosition.x = p.x;
  localPosition.y = p.y;
}

// New anchors move the reference point, so the anchored position is read before and restored
// after; localPosition changes instead.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Vector2 kept = anchoredPosition();
  anchorMin = min;
  anchorMax = max;
  SetAnchoredPosition(kept);
}

void RectTransform::SetPivot(Vector2 p) {
  Vector2 kept = anchoredPosition();
  pivot = p;
  SetAnchoredPosition(kept);
}

void RectTransform::SetSize(Vector2 size) { sizeDelta = size - AnchorRectSize(); }

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  Rect r = rect();
  return {TransformPoint({r.x, r.y}), TransformPoint({r.x, r.y + r.height}),
          TransformPoint({r.x + r.width, r.y + r.height}), TransformPoint({r.x + r.width, r.y})};
}

RectTransform* AddRect(GameObject* object) {
  if (!object) return nullptr;
  if (auto* rt = dynamic_cast<RectTransform*>(&object->transform())) return rt;
  auto rt = std::make_unique<RectTransform>(*object);
  RectTransform* raw = rt.get();
  object->ReplaceTransform(std::move(rt));
  return raw;
}

}  // namespace engine
