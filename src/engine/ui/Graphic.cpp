/*
 * Gives a graphic's object a RectTransform through AddRect, which hands back an existing one
 * unchanged.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

void Graphic::Awake() { AddRect(&gameObject()); }

RectTransform& Graphic::rectTransform() const { return *AddRect(&gameObject()); }

}  // namespace engine
