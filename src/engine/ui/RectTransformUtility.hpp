// Conversions between screen pixels (bottom-left origin), canvas space and a rect's local space,
// for rects under an overlay canvas.
#pragma once
#include "engine/core/Math.hpp"

namespace engine {

class RectTransform;

class RectTransformUtility {
 public:
  // The screen point in the rect's local space (pivot origin); false when the rect is scaled flat.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& local);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
  // Where the rect's pivot and centre are, in canvas space and in screen pixels.
  static Vector2 CanvasPointOf(const RectTransform& rect);
  static Vector2 CanvasCenterOf(const RectTransform& rect);
  static Vector2 ScreenPointOf(const RectTransform& rect);
  static Vector2 ScreenCenterOf(const RectTransform& rect);
  // Between canvas space and the world space of the rect's tree.
  static Vector3 CanvasToWorld(const RectTransform& rect, Vector2 canvasPoint);
  static Vector2 WorldToCanvas(const RectTransform& rect, Vector3 world);
};

}  // namespace engine
