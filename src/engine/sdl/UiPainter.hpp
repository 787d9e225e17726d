// Draws every canvas's UI tree over the world, back to front: images (sprite or plain colour,
// fills, material grey, a button's pressed tint, nine slices for bordered sprites) and labels
// (rich text, alignment, wrapping).
#pragma once
#include "engine/sdl/Letterbox.hpp"
#include "engine/core/Math.hpp"

struct SDL_Renderer;

namespace engine {

class Image;
class SpriteTextures;
class Text;
class TextPainter;
class RectTransform;

class UiPainter {
 public:
  UiPainter(SDL_Renderer* renderer, SpriteTextures& sprites, TextPainter& text)
      : renderer_(renderer), sprites_(sprites), text_(text) {}

  void Draw(const Letterbox& box);

  // A rect's corners in renderer pixels: bottom-left, top-left, top-right, bottom-right.
  struct Quad {
    Vector2 corner[4];
    // The point at fractions (u, v) of the rect, from its bottom-left.
    Vector2 At(float u, float v) const;
  };

 private:
  Quad QuadOf(const RectTransform& rect) const;
  void DrawImage(const Image& image);
  void DrawText(const Text& text);

  SDL_Renderer* renderer_;
  SpriteTextures& sprites_;
  TextPainter& text_;
  Letterbox box_;
};

}  // namespace engine
