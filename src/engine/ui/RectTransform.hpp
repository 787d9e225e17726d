// A Transform with a rectangle: anchors in the parent's rect, a pivot and a size, for UI layout.
//
// localPosition stays the stored form of the position (the pivot relative to the parent's pivot),
// so tweens and world positions work as on any Transform; anchoredPosition is a view of it: the
// pivot's offset from the anchor reference point in the parent's rect. Changing anchors or pivot
// through the fields keeps localPosition; SetAnchors and SetPivot keep anchoredPosition instead.
#pragma once
#include <array>
#include <string>

#include "engine/core/Transform.hpp"

namespace engine {

// An axis-aligned rectangle: x, y is its bottom-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  Vector2 size() const { return {width, height}; }
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

class RectTransform : public Transform {
 public:
  using Transform::Transform;

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  // The size minus the size of the anchor rect (equal to the size for point anchors).
  Vector2 sizeDelta{100, 100};

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 p);
  // Sets the size on both axes whatever the anchors.
  void SetSize(Vector2 size);

  // The rectangle in local units, relative to the pivot.
  Rect rect() const;
  Vector2 size() const { return rect().size(); }
  // World corners: bottom-left, top-left, top-right, bottom-right (local scale and rotation apply).
  std::array<Vector3, 4> GetWorldCorners() const;
  // The parent as a RectTransform (null at the top or under a plain Transform).
  RectTransform* parentRect() const;

 private:
  // The size of the rect the anchors span in the parent's rect (zero without a parent rect).
  Vector2 AnchorRectSize() const;
  // The anchor reference point in the parent's local space.
  Vector2 AnchorReference() const;
};

// Gives the object a RectTransform (keeping its values, parent and children) and returns it.
RectTransform* AddRect(GameObject* object);

}  // namespace engine
