// Draws the world through the main camera: tilemaps, then every active SpriteRenderer by sorting
// order (ties in scene order), with tint, flips, rotation, the grey material and the hit flash.
#pragma once
#include "engine/sdl/Letterbox.hpp"

struct SDL_Renderer;
struct SDL_FPoint;

namespace engine {

class SpriteTextures;
class SpriteRenderer;
class Tilemap;
class Camera;

class WorldPainter {
 public:
  WorldPainter(SDL_Renderer* renderer, SpriteTextures& textures) : renderer_(renderer), textures_(textures) {}

  // Draws into the canvas viewport of the given size.
  void Draw(const Letterbox& box);

 private:
  struct View {
    float centreX, centreY, pixelsPerUnit, width, height;
  };
  SDL_FPoint ToPixels(const View& v, float x, float y) const;
  void DrawSprite(const SpriteRenderer& sr, const View& view);
  void DrawTilemap(const Tilemap& map, const View& view);

  SDL_Renderer* renderer_;
  SpriteTextures& textures_;
};

}  // namespace engine
