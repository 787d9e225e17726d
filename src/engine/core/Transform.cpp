/*
 * Converts between local and world space by walking the parent chain, and keeps the ordered
 * sibling lists that form the tree. World values are computed on each call rather than cached, so
 * a change to a parent shows at once in its descendants. Links run both ways: parent_ here and an
 * entry in the list that Siblings picks, which Detach and AttachTo change together.
 */
#include "engine/core/Transform.hpp"

#include <algorithm>
#include <numbers>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;

// Turns around z, counter-clockwise with y up: (1, 0) by 90 degrees becomes (0, 1).
Vector3 Rotate(Vector3 v, float degrees) {
  float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
  // The order is scale, rotate, move. With scale 2, angle 90 and position (5, 0), the point (1, 0)
  // goes to (2, 0), (0, 2) and then (5, 2).
  Vector3 p{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
  p = Rotate(p, localEulerZ) + localPosition;
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Undoes the steps in reverse, outermost ancestor first. An axis with zero scale cannot be
  // inverted and yields 0.
  Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  p = Rotate(p - localPosition, -localEulerZ);
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.f; };
  return {div(p.x, localScale.x), div(p.y, localScale.y), div(p.z, localScale.z)};
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(Vector3 world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float Transform::eulerZ() const { return localEulerZ + (parent_ ? parent_->eulerZ() : 0.f); }

void Transform::SetEulerZ(float worldDegrees) { localEulerZ = worldDegrees - (parent_ ? parent_->eulerZ() : 0.f); }

Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale;
  Vector3 p = parent_->lossyScale();
  return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

// The list depends on parent_, so an entry must be removed before parent_ changes.
std::vector<Transform*>& Transform::Siblings() const {
  return parent_ ? parent_->children_ : owner_.scene().roots_;
}

void Transform::Detach() {
  auto& list = Siblings();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  parent_ = nullptr;
}

void Transform::AttachTo(Transform* parent) {
  parent_ = parent;
  Siblings().push_back(this);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Refuses a parent from its own subtree; the cycle would make the recursive walks endless.
  if (parent == this || (parent && parent->IsChildOf(*this))) return;
  // World values are read while the old parent is still linked.
  Vector3 worldPos = position();
  float worldRot = eulerZ();
  Vector3 worldScale = lossyScale();
  Detach();
  AttachTo(parent);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetEulerZ(worldRot);
    Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
    // World scale 6 under a parent of scale 2 becomes local 3; under a zero-scaled parent the
    // world value is kept as it is.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  // Comes last, since the new parent may be active where the old one was not, or the reverse.
  owner_.RefreshHierarchy();
}

Transform* Transform::GetChild(int i) const {
  return i >= 0 && i < childCount() ? children_[static_cast<size_t>(i)] : nullptr;
}

int Transform::GetSiblingIndex() const {
  auto& list = Siblings();
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = Siblings();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // The index counts positions with this transform taken out: in A, B, C, moving A to 2 gives B,
  // C, A.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

// The size still includes this transform, so it is one too high, and the clamp turns it into the
// end.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

Transform* Transform::Find(std::string_view path) const {
  // An empty path returns this transform. Only the first child matching each part is followed,
  // with no backtracking.
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (auto* c : at->children_)
      if (c->gameObject().name == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

Transform* Transform::FindDeep(std::string_view name) const {
  for (auto* c : children_) {
    if (c->gameObject().name == name) return c;
    // Depth first: a match deep under an earlier child wins over a later direct child.
    if (auto* t = c->FindDeep(name)) return t;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
  // Starts at this transform, so it counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

}  // namespace engine
