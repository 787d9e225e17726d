#include "game/screens/TipMessagePlacement.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

namespace game::tip {
namespace {

constexpr float kMargin = 8;  // canvas units kept clear round what the toast avoids

// The rect in the space of the transform's top-level parent (the canvas), as if nothing on the
// way were scaled or turned.
engine::Rect LaidOut(const engine::RectTransform& rect) {
  engine::Vector2 at{};
  for (const engine::Transform* t = &rect; t->parent(); t = t->parent()) at = at + t->localPosition.xy();
  engine::Rect r = rect.rect();
  return {at.x + r.x, at.y + r.y, r.width, r.height};
}

bool IsBackdrop(const engine::Rect& r) {
  return r.width >= engine::Canvas::kReferenceWidth - 1 && r.height >= engine::Canvas::kReferenceHeight - 1;
}

bool IsControl(const engine::GameObject& go) {
  return go.GetComponent<engine::Button>() || go.GetComponent<engine::InputField>() || go.GetComponent<engine::Slider>();
}

bool Avoided(const engine::Graphic& g, bool controlsOnly) {
  if (!g.enabled()) return false;
  if (dynamic_cast<const engine::Text*>(&g) || IsControl(g.gameObject())) return true;
  return !controlsOnly && (g.raycastTarget || g.color.a > 0);
}

}  // namespace

std::vector<engine::Rect> DrawnRects(const engine::Transform& screen, bool controlsOnly) {
  std::vector<engine::Rect> out;
  for (engine::Graphic* g : screen.gameObject().GetComponentsInChildren<engine::Graphic>()) {
    if (!Avoided(*g, controlsOnly)) continue;
    engine::Rect r = LaidOut(g->rectTransform());
    if (!IsBackdrop(r)) out.push_back(r);
  }
  return out;
}

std::optional<float> FreeHeight(const std::vector<engine::Rect>& rects, engine::Vector2 size, float preferred) {
  // Centre heights each rect rules out; the nearest free height to `preferred` is `preferred`
  // itself or an end of one of these.
  struct Span {
    float low, high;
  };
  std::vector<Span> blocked;
  for (const engine::Rect& r : rects)
    if (r.x < size.x / 2 + kMargin && r.x + r.width > -size.x / 2 - kMargin)
      blocked.push_back({r.y - kMargin - size.y / 2, r.y + r.height + kMargin + size.y / 2});
  float top = engine::Canvas::kReferenceHeight / 2 - size.y / 2, bottom = -top;
  auto free = [&](float y) {
    return y >= bottom && y <= top &&
           std::none_of(blocked.begin(), blocked.end(), [y](const Span& s) { return y > s.low && y < s.high; });
  };
  std::vector<float> candidates{std::clamp(preferred, bottom, top)};
  for (const Span& s : blocked) candidates.insert(candidates.end(), {s.low, s.high});
  std::optional<float> best;
  for (float y : candidates)
    if (free(y) && (!best || std::abs(y - preferred) < std::abs(*best - preferred))) best = y;
  return best;
}

}  // namespace game::tip
