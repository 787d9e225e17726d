// Where a UI object lands on the canvas, for tests that check what overlaps or holds what.
#pragma once
#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

// A rect on the canvas, centre origin.
struct Box {
  float left, bottom, right, top;
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
  bool Contains(const Box& o) const { return left <= o.left && o.right <= right && bottom <= o.bottom && o.top <= top; }
  Box Inset(float by) const { return {left + by, bottom + by, right - by, top - by}; }
};

inline Box BoxOf(const engine::GameObject& object) {
  const auto& rect = static_cast<const engine::RectTransform&>(object.transform());
  Box box{1e9f, 1e9f, -1e9f, -1e9f};
  for (const engine::Vector3& corner : rect.GetWorldCorners()) {
    const engine::Vector2 at = engine::RectTransformUtility::WorldToCanvas(rect, corner);
    box = {std::min(box.left, at.x), std::min(box.bottom, at.y), std::max(box.right, at.x), std::max(box.top, at.y)};
  }
  return box;
}
