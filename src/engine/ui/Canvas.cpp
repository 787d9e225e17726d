/*
 * Fits a fixed reference rectangle into the screen, converts points between pixels and canvas
 * units, and lists what to draw. All finds the active canvases among the scene's roots, and
 * DrawOrder then walks one canvas's tree. Both lists run back to front, so hit testing has to read
 * them in reverse.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

Vector2 ScreenSize() { return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)}; }

void CollectGraphics(const Transform& t, std::vector<Graphic*>& out) {
  if (!t.gameObject().activeInHierarchy()) return;
  // A disabled graphic is left out but its children are still visited, whereas an inactive object
  // ends its whole branch.
  for (auto& c : t.gameObject().components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) out.push_back(g);
  for (auto* child : t.children()) CollectGraphics(*child, out);
}

}  // namespace

void Canvas::Awake() {
  RectTransform* rt = AddRect(&gameObject());
  rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
  rt->sizeDelta = {kReferenceWidth, kReferenceHeight};
}

float Canvas::scaleFactor() {
  Vector2 screen = ScreenSize();
  // The smaller ratio wins: 1080 x 2400 pixels give min(1, 1.25) = 1, leaving 240 pixels free
  // above and below.
  float s = std::min(screen.x / kReferenceWidth, screen.y / kReferenceHeight);
  // A screen of zero size yields 1, which keeps ScreenToCanvas from dividing by zero.
  return s > 0 ? s : 1.f;
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) { return (screen - ScreenSize() / 2) / scaleFactor(); }

Vector2 Canvas::CanvasToScreen(Vector2 canvas) { return canvas * scaleFactor() + ScreenSize() / 2; }

std::vector<Graphic*> Canvas::DrawOrder() const {
  std::vector<Graphic*> out;
  CollectGraphics(transform(), out);
  return out;
}

std::vector<Canvas*> Canvas::All() {
  std::vector<Canvas*> out;
  if (!Scene::HasCurrent()) return out;
  for (auto* root : Scene::Current().roots())
    if (auto* c = root->gameObject().GetComponent<Canvas>(); c && c->isActiveAndEnabled()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

Canvas& Canvas::Root() {
  GameObject* root = Scene::Current().FindRoot(kRootName);
  if (!root) root = CreateRoot();
  auto* canvas = root->GetComponent<Canvas>();
  return canvas ? *canvas : *root->AddComponent<Canvas>();
}

GameObject* Canvas::CreateRoot(std::string name) {
  GameObject* root = GameObject::New(std::move(name));
  root->AddComponent<Canvas>();
  return root;
}

}  // namespace engine
