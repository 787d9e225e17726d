/*
 * A small raster canvas on which the sprites are built from shapes and then finished by passes
 * over all pixels. Everything is clipped by Set and Get, so shapes may hang over the border.
 * Colours overwrite each other without blending. The usual order is fill, ShadeEdges, details,
 * Outline, Take, because the passes judge a pixel by its neighbours at that moment.
 */
#include "game/content/PixelCanvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace game {

PixelCanvas::PixelCanvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, Palette::kClear) {}

void PixelCanvas::Set(int x, int y, Rgba c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

// Outside the canvas counts as clear, so a shape touching the border is shaded there as if it
// ended in empty space.
Rgba PixelCanvas::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Palette::kClear;
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void PixelCanvas::FillRect(int x, int y, int w, int h, Rgba c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Set(i, j, c);
}

// The sizes count pixels, so the last column is x + w - 1: a frame 16 wide at x = 0 ends at column
// 15.
void PixelCanvas::FrameRect(int x, int y, int w, int h, Rgba c) {
  Line(x, y, x + w - 1, y, c);
  Line(x, y + h - 1, x + w - 1, y + h - 1, c);
  Line(x, y, x, y + h - 1, c);
  Line(x + w - 1, y, x + w - 1, y + h - 1, c);
}

// Draws both end points using integers only; equal ends give one pixel. From (8,6) to (9,4), err
// starts at 1 - 2 = -1 and the pixels are (8,6), (9,5) and (9,4).
void PixelCanvas::Line(int x0, int y0, int x1, int y1, Rgba c) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    Set(x0, y0, c);
    if (x0 == x1 && y0 == y1) return;
    // Saved once because the first step changes err, and both tests need the value from before it.
    // When both pass, the line moves diagonally.
    int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

void PixelCanvas::FillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
    for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
      // Tests the pixel's centre, so cx = 8 is the exact middle of a 16 wide canvas. With rx = 3
      // the centre row covers columns 5 to 10: column 5 gives u = -0.83, column 4 gives -1.17 and
      // stays out.
      float u = (x + 0.5f - cx) / rx, v = (y + 0.5f - cy) / ry;
      if (u * u + v * v <= 1.0f) Set(x, y, c);
    }
}

void PixelCanvas::FillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, Rgba c) {
  auto side = [](int ax, int ay, int bx, int by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  };
  int minX = std::min({x0, x1, x2}), maxX = std::max({x0, x1, x2});
  int minY = std::min({y0, y1, y2}), maxY = std::max({y0, y1, y2});
  for (int y = minY; y <= maxY; ++y)
    for (int x = minX; x <= maxX; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float a = side(x0, y0, x1, y1, px, py), b = side(x1, y1, x2, y2, px, py), d = side(x2, y2, x0, y0, px, py);
      // A centre lies inside when it is on the same side of all three edges. Accepting both signs
      // lets the corners come in either turning direction.
      if ((a >= 0 && b >= 0 && d >= 0) || (a <= 0 && b <= 0 && d <= 0)) Set(x, y, c);
    }
  // The edges are drawn as well, because the centre test misses corner pixels and very thin
  // triangles: for (0,0), (2,0), (0,2) the centre of pixel (2,0) is outside.
  Line(x0, y0, x1, y1, c);
  Line(x1, y1, x2, y2, c);
  Line(x2, y2, x0, y0, c);
}

bool PixelCanvas::Bounds(int& left, int& top, int& right, int& bottom) const {
  // Starts inside out so that the first pixel found sets all four sides. The results are
  // inclusive; on an empty canvas they stay inverted and the return value is false.
  left = width_, top = height_, right = -1, bottom = -1;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (Opaque(x, y)) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  return right >= 0;
}

// Lights the shape from the upper left. Only pixels of exactly ramp.mid change, so other colours
// survive. The dark test comes first, so a pixel open on both sides turns dark.
void PixelCanvas::ShadeEdges(const Ramp& ramp) {
  std::vector<Rgba> out = pixels_;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      if (Get(x, y) != ramp.mid) continue;
      if (!Opaque(x + 1, y) || !Opaque(x, y + 1)) out[static_cast<size_t>(y) * width_ + x] = ramp.dark;
      else if (!Opaque(x - 1, y) || !Opaque(x, y - 1)) out[static_cast<size_t>(y) * width_ + x] = ramp.light;
    }
  pixels_ = std::move(out);
}

// With an odd width the middle column stays as it is; whatever was on the right half is
// overwritten, even by clear pixels.
void PixelCanvas::MirrorLeftToRight() {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_ / 2; ++x) Set(width_ - 1 - x, y, Get(x, y));
}

void PixelCanvas::FlipHorizontal() {
  for (int y = 0; y < height_; ++y)
    std::reverse(pixels_.begin() + static_cast<long>(y) * width_, pixels_.begin() + static_cast<long>(y + 1) * width_);
}

void PixelCanvas::Outline(Rgba c) {
  // Writes to a copy: in place, a fresh outline pixel would count as part of the shape for the
  // next one and the outline would spread across the canvas.
  std::vector<Rgba> out = pixels_;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      if (Opaque(x, y)) continue;
      // Only fully opaque neighbours count, so translucent glows get no outline. Diagonals are not
      // checked, which leaves the corners open.
      bool edge = (Get(x - 1, y) >> 24) == 0xFF || (Get(x + 1, y) >> 24) == 0xFF ||
                  (Get(x, y - 1) >> 24) == 0xFF || (Get(x, y + 1) >> 24) == 0xFF;
      if (edge) out[static_cast<size_t>(y) * width_ + x] = c;
    }
  pixels_ = std::move(out);
}

void PixelCanvas::Shift(int dx, int dy) {
  std::vector<Rgba> out(pixels_.size(), Palette::kClear);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      // Looks up where each target pixel comes from: with dx = 2, column 5 takes column 3. What
      // leaves the canvas is lost and the space it left is clear.
      int sx = x - dx, sy = y - dy;
      if (sx >= 0 && sy >= 0 && sx < width_ && sy < height_) out[static_cast<size_t>(y) * width_ + x] = Get(sx, sy);
    }
  pixels_ = std::move(out);
}

void PixelCanvas::Replace(Rgba from, Rgba to) { std::replace(pixels_.begin(), pixels_.end(), from, to); }

void PixelCanvas::Overlay(const PixelCanvas& top) {
  for (int y = 0; y < std::min(height_, top.height_); ++y)
    for (int x = 0; x < std::min(width_, top.width_); ++x)
      if (top.Opaque(x, y)) Set(x, y, top.Get(x, y));
}

// Copies the pixels, so the canvas can be drawn on further and taken again.
PixelImage PixelCanvas::Take(float pixelsPerUnit) const {
  PixelImage image;
  image.width = width_;
  image.height = height_;
  image.pixels = pixels_;
  image.pixelsPerUnit = pixelsPerUnit;
  return image;
}

}  // namespace game
