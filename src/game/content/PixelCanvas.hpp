// Drawing surface for the sprite generators: clipped pixel primitives, mirroring and an
// automatic dark outline, then handed out as a PixelImage.
#pragma once
#include "game/content/Palette.hpp"
#include "game/content/PixelImage.hpp"

namespace game {

class PixelCanvas {
 public:
  PixelCanvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  void Set(int x, int y, Rgba c);
  Rgba Get(int x, int y) const;
  bool Opaque(int x, int y) const { return (Get(x, y) >> 24) != 0; }

  void FillRect(int x, int y, int w, int h, Rgba c);
  // A one-pixel frame along the rectangle's edge.
  void FrameRect(int x, int y, int w, int h, Rgba c);
  void Line(int x0, int y0, int x1, int y1, Rgba c);
  // Pixels whose centres lie inside the ellipse.
  void FillEllipse(float cx, float cy, float rx, float ry, Rgba c);
  void FillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, Rgba c);
  // The smallest rectangle holding every opaque pixel; false when the canvas is empty.
  bool Bounds(int& left, int& top, int& right, int& bottom) const;
  // Recolours the opaque pixels of the lower right of every shape, for simple lighting.
  void ShadeEdges(const Ramp& ramp);
  // Copies the left half onto the right half, mirrored: symmetric faces and bodies.
  void MirrorLeftToRight();
  void FlipHorizontal();
  // Draws c on every transparent pixel that touches an opaque one (4-neighbourhood).
  void Outline(Rgba c = Palette::kOutline);
  // Moves every pixel by (dx, dy); what leaves the canvas is lost.
  void Shift(int dx, int dy);
  void Replace(Rgba from, Rgba to);
  // Draws the opaque pixels of top over this canvas, both at the same origin; an emblem drawn and
  // outlined on its own keeps its outline over a coloured ground.
  void Overlay(const PixelCanvas& top);

  PixelImage Take(float pixelsPerUnit = 16) const;

 private:
  int width_, height_;
  std::vector<Rgba> pixels_;
};

}  // namespace game
