/*
 * Creates objects under a parent first, then gives them a RectTransform, which keeps that parent.
 */
#include "engine/ui/UI.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

GameObject* UI::NewObject(std::string name, Transform* parent) {
  GameObject* object = GameObject::New(std::move(name), parent);
  AddRect(object);
  return object;
}

}  // namespace engine
