#include "engine/ui/EventSystem.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace engine {
namespace {

EventSystem* gCurrent = nullptr;

// The control that handles a hit: the nearest one on the target or its ancestors.
template <class T>
T* HandlerOf(Graphic* hit) {
  if (!hit) return nullptr;
  // When the control found is disabled the result is null; no farther ancestor is tried.
  auto* c = hit->gameObject().GetComponentInParent<T>();
  return c && c->isActiveAndEnabled() ? c : nullptr;
}

// The rect's screen bounds clipped to the screen: min and max corners (empty when max < min).
std::pair<Vector2, Vector2> VisibleBounds(const RectTransform& rect) {
  Vector2 lo{static_cast<float>(Screen::width), static_cast<float>(Screen::height)}, hi{0, 0};
  for (const Vector3& corner : rect.GetWorldCorners()) {
    Vector2 at = Canvas::CanvasToScreen(RectTransformUtility::WorldToCanvas(rect, corner));
    lo = {std::min(lo.x, at.x), std::min(lo.y, at.y)};
    hi = {std::max(hi.x, at.x), std::max(hi.y, at.y)};
  }
  lo = {std::max(lo.x, 0.f), std::max(lo.y, 0.f)};
  hi = {std::min(hi.x, static_cast<float>(Screen::width)), std::min(hi.y, static_cast<float>(Screen::height))};
  return {lo, hi};
}

// Raycast targets front to back, the order the hit test tries them in.
std::vector<Graphic*> HitOrder() {
  std::vector<Graphic*> out;
  auto canvases = Canvas::All();
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    auto order = (*c)->DrawOrder();
    for (auto g = order.rbegin(); g != order.rend(); ++g)
      if ((*g)->raycastTarget) out.push_back(*g);
  }
  return out;
}

Graphic* FirstUnder(const std::vector<Graphic*>& order, Vector2 screen) {
  for (Graphic* g : order)
    if (RectTransformUtility::RectangleContainsScreenPoint(g->rectTransform(), screen)) return g;
  return nullptr;
}

// The coordinates, sorted and unique, at which the rect's visible span [lo, hi] is cut by its own
// edges and by those of the targets.
template <class Side>
std::vector<float> Cuts(float lo, float hi, const std::vector<Graphic*>& targets, Side side) {
  std::vector<float> out{lo, hi};
  for (Graphic* g : targets) {
    auto [from, to] = VisibleBounds(g->rectTransform());
    for (float at : {side(from), side(to)})
      if (at > lo && at < hi) out.push_back(at);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// Where a click may aim at the rect, in the order tried: its centre first (so a click that reaches
// the object there lands where it always has), then the middle of every cell that the edges of the
// targets (what may cover it and its own) cut its visible bounds into, row by row from the top left.
// Within a cell the same target is on top, so a part left in view, however thin, has a point here.
std::vector<Vector2> ClickPoints(const RectTransform& rect, const std::vector<Graphic*>& targets) {
  std::vector<Vector2> out{RectTransformUtility::ScreenCenterOf(rect)};
  auto [lo, hi] = VisibleBounds(rect);
  if (hi.x < lo.x || hi.y < lo.y) return out;
  auto xs = Cuts(lo.x, hi.x, targets, [](Vector2 v) { return v.x; });
  auto ys = Cuts(lo.y, hi.y, targets, [](Vector2 v) { return v.y; });
  for (size_t row = ys.size() - 1; row > 0; --row)
    for (size_t col = 1; col < xs.size(); ++col) {
      Vector2 at{(xs[col - 1] + xs[col]) / 2, (ys[row - 1] + ys[row]) / 2};
      if (RectTransformUtility::RectangleContainsScreenPoint(rect, at)) out.push_back(at);
    }
  return out;
}

}  // namespace

EventSystem::EventSystem() : previous_(gCurrent) { gCurrent = this; }

EventSystem::~EventSystem() {
  if (gCurrent == this) gCurrent = previous_;
}

EventSystem* EventSystem::Current() { return gCurrent; }

void EventSystem::PointerDown(float x, float y) { queue_.push_back({Kind::Down, {x, y}}); }
void EventSystem::PointerUp(float x, float y) { queue_.push_back({Kind::Up, {x, y}}); }
void EventSystem::PointerMove(float x, float y) { queue_.push_back({Kind::Move, {x, y}}); }

void EventSystem::TypeText(std::string_view utf8) {
  if (auto* f = focused_.get(); f && f->interactable && f->isActiveAndEnabled()) f->Append(utf8);
}

void EventSystem::Backspace() {
  if (auto* f = focused_.get(); f && f->interactable && f->isActiveAndEnabled()) f->Backspace();
}

void EventSystem::Input() {
  // Handlers may queue more events (or open screens); take the batch first.
  auto batch = std::move(queue_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly. Events queued by
  // handlers wait for the next Input.
  queue_.clear();
  for (auto& e : batch) Handle(e);
}

void EventSystem::Handle(const Event& e) {
  position_ = e.at;
  if (e.kind == Kind::Down) Press(e.at);
  else if (e.kind == Kind::Up) Release(e.at);
}

Graphic* EventSystem::Raycast(Vector2 screen) const { return FirstUnder(HitOrder(), screen); }

bool EventSystem::IsPointerOverUI() const { return Raycast(position_) != nullptr; }

bool EventSystem::IsPointerOverUI(float x, float y) const { return Raycast({x, y}) != nullptr; }

std::vector<Vector2> EventSystem::TakeTaps() {
  auto out = std::move(taps_);
  taps_.clear();
  return out;
}

int EventSystem::TakeUIPresses() { return std::exchange(uiPresses_, 0); }

void EventSystem::Press(Vector2 at) {
  // A second press without a release (a lost pointer-up) drops the first one.
  if (auto* old = pressed_.get()) old->pressed_ = false;
  pressed_.Reset();
  held_ = true;
  position_ = at;
  Graphic* hit = Raycast(at);
  if (!hit) {
    Focus(nullptr);
    taps_.push_back(at);
    return;
  }
  ++uiPresses_;
  // A hit outside any input field passes null, which takes the focus from the old field.
  Focus(HandlerOf<InputField>(hit));
  Button* button = HandlerOf<Button>(hit);
  if (!button || !button->interactable) return;
  button->pressed_ = true;
  pressed_ = Ref<Button>(button);
}

void EventSystem::Release(Vector2 at) {
  held_ = false;
  position_ = at;
  Button* button = pressed_.get();
  // Cleared before Click, so handlers run with no press pending.
  pressed_.Reset();
  if (!button) return;
  button->pressed_ = false;
  // Casting again at the release point drops the click when the pointer has left the button;
  // leaving and coming back still clicks.
  if (HandlerOf<Button>(Raycast(at)) == button) button->Click();
}

void EventSystem::Focus(InputField* field) {
  // The old flag goes first, so focusing the same field again ends with it set.
  if (auto* old = focused_.get()) old->focused_ = false;
  focused_ = Ref<InputField>(field);
  if (field) field->focused_ = field->interactable;
}

void EventSystem::Click(Vector2 screen) {
  Press(screen);
  Release(screen);
}

bool EventSystem::ClickObject(GameObject& object, std::string* why) {
  auto fail = [&](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  if (!object.activeInHierarchy()) return fail("'" + object.name + "' is not active");
  auto* button = object.GetComponent<Button>();
  if (!button || !button->enabled()) return fail("'" + object.name + "' is not a button");
  if (!button->interactable) return fail("'" + object.name + "' is not interactable");
  auto order = HitOrder();
  auto owns = [&](Graphic* g) { return HandlerOf<Button>(g) == button; };
  // Only what the hit test tries before the button's own graphics can cover it.
  auto own = std::find_if(order.begin(), order.end(), owns);
  std::vector<Graphic*> targets(order.begin(), own);
  std::copy_if(own, order.end(), std::back_inserter(targets), owns);
  auto points = ClickPoints(*AddRect(&object), targets);
  auto reaches = [&](Vector2 at) { return owns(FirstUnder(order, at)); };
  auto at = std::find_if(points.begin(), points.end(), reaches);
  if (at == points.end()) {
    Graphic* top = FirstUnder(order, points.front());
    return fail(top ? "'" + object.name + "' is covered by '" + top->gameObject().name + "'"
                    : "'" + object.name + "' has no raycast target under it");
  }
  Click(*at);
  return true;
}

}  // namespace engine
