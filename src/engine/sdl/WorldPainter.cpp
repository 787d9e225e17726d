/*
 * Paints one frame of the current scene as the main camera sees it, starting with a fill in the
 * camera's background colour. Draw works out a View once, and both the tile and sprite paths turn
 * world positions into pixels through it. Components are gathered afresh from the scene tree on
 * each call, so nothing about them is kept between frames.
 */
#include "engine/sdl/WorldPainter.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/sdl/SdlColor.hpp"
#include "engine/sdl/SpriteTextures.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteImage.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Tilemap.hpp"

namespace engine {
namespace {

// Active, enabled components of type T in scene order (parents before children, siblings in order).
template <class T>
void Collect(const Transform& t, std::vector<const T*>& out) {
  const GameObject& go = t.gameObject();
  // Returning here also skips the whole subtree below an inactive object.
  if (!go.activeInHierarchy()) return;
  for (auto& c : go.components())
    if (auto* x = dynamic_cast<const T*>(c.get()); x && x->enabled()) out.push_back(x);
  for (auto* child : t.children()) Collect(*child, out);
}

template <class T>
std::vector<const T*> Collect() {
  std::vector<const T*> out;
  for (auto* root : Scene::Current().roots()) Collect(*root, out);
  return out;
}

// Clamped because the result scales an alpha; no material means no flash.
float Flash(const Material* m) { return m ? std::clamp(m->GetFloat("_FlashAmount"), 0.f, 1.f) : 0.f; }

}  // namespace

void WorldPainter::Draw(const Letterbox& box) {
  const Camera* cam = Camera::main();
  // Without a main camera not even the background is filled.
  if (!cam) return;
  auto c = cam->transform().position();
  // orthographicSize is half the visible height in world units: size 5 in a box 1280 high gives
  // 128 pixels per unit. The floor of 1e-3 prevents division by zero.
  View view{c.x, c.y, box.height / (2 * std::max(cam->orthographicSize, 1e-3f)), float(box.width), float(box.height)};
  SDL_Color background = SdlColor::Of(cam->backgroundColor);
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
  SDL_RenderFillRect(renderer_, nullptr);
  for (auto* map : Collect<Tilemap>()) DrawTilemap(*map, view);
  auto sprites = Collect<SpriteRenderer>();
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
  for (auto* sr : sprites) DrawSprite(*sr, view);
}

SDL_FPoint WorldPainter::ToPixels(const View& v, float x, float y) const {
  // World y grows upwards and pixel y downwards, hence the minus.
  return {v.width / 2 + (x - v.centreX) * v.pixelsPerUnit, v.height / 2 - (y - v.centreY) * v.pixelsPerUnit};
}

void WorldPainter::DrawSprite(const SpriteRenderer& sr, const View& view) {
  if (sr.sprite.empty() || sr.color.a <= 0) return;
  const Material* m = sr.sharedMaterial().get();
  auto entry = textures_.Get(sr.sprite, SpriteTextures::LookOf(m));
  if (!entry.texture) return;
  const SpriteImage& img = *entry.image;
  const Transform& t = sr.transform();
  Vector3 scale = t.lossyScale();
  float w = img.width / img.pixelsPerUnit * std::abs(scale.x) * view.pixelsPerUnit;
  float h = img.height / img.pixelsPerUnit * std::abs(scale.y) * view.pixelsPerUnit;
  // A negative scale mirrors too, so together with the flip flag it cancels out; the sizes above
  // therefore use absolute scales.
  bool flipX = sr.flipX != (scale.x < 0), flipY = sr.flipY != (scale.y < 0);
  // The pivot in the drawn rect, top-left origin, after flips.
  float px = (flipX ? 1 - img.pivot.x : img.pivot.x) * w;
  // pivot.y counts from the bottom: unflipped, 0 gives py = h, so the sprite stands on its
  // position.
  float py = (flipY ? img.pivot.y : 1 - img.pivot.y) * h;
  Vector3 at = t.position();
  SDL_FPoint p = ToPixels(view, at.x, at.y);
  SDL_FRect dst{p.x - px, p.y - py, w, h};
  SDL_FPoint centre{px, py};
  // SDL turns clockwise for positive angles, hence the negation. Whole turns reduce to 0 and keep
  // the plain copy below.
  double angle = -std::fmod(t.eulerZ(), 360.f);
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  auto draw = [&](SDL_Texture* tex, Color tint) {
    SdlColor::Tint(tex, SdlColor::Of(tint));
    // The plain copy is much cheaper in the software renderer than the rotating one.
    if (angle == 0 && flip == 0) SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    else SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, angle, &centre, static_cast<SDL_RendererFlip>(flip));
  };
  draw(entry.texture, sr.color);
  // The white look is laid over the sprite already drawn, fading with it: flash 0.5 at alpha 0.8
  // draws white at 0.4.
  if (float flash = Flash(m); flash > 0)
    if (auto white = textures_.Get(sr.sprite, SpriteTextures::Look::White); white.texture)
      draw(white.texture, Color(1, 1, 1, flash * sr.color.a));
}

void WorldPainter::DrawTilemap(const Tilemap& map, const View& view) {
  Vector3 scale = map.transform().lossyScale();
  float w = map.cellSize.x * std::abs(scale.x) * view.pixelsPerUnit;
  float h = map.cellSize.y * std::abs(scale.y) * view.pixelsPerUnit;
  for (auto& [cell, name] : map.tiles()) {
    auto entry = textures_.Get(name);
    if (!entry.texture) continue;
    Vector3 c = map.GetCellCenterWorld(cell);
    SDL_FPoint p = ToPixels(view, c.x, c.y);
    // The image is stretched to the cell's size, whatever its own dimensions.
    SDL_FRect dst{p.x - w / 2, p.y - h / 2, w, h};
    // SDL keeps colour modulation on the texture, so a tint left by a sprite sharing it would
    // otherwise colour the tile.
    SdlColor::Tint(entry.texture, {255, 255, 255, 255});
    SDL_RenderCopyF(renderer_, entry.texture, nullptr, &dst);
  }
}

}  // namespace engine
