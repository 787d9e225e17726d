/*
 * Draws the images and texts of all canvases through SDL. Draw keeps the letterbox and visits the
 * graphics in draw order, and QuadOf turns each one's rect into four pixel corners. An image then
 * becomes a small triangle mesh shaped by its aspect and fill, while a text is handed to the text
 * painter with an upright box and a pixel size.
 */
#include "engine/app/UiPainter.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/app/SpriteTextures.hpp"
#include "engine/app/TextPainter.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SpriteImage.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
namespace {

// Clamping first keeps out-of-range colours from wrapping round in the byte: 1.2 becomes 255, and
// 0.5 becomes 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

bool IsGrey(const Material* m) {
  // Either sign is enough: "Grey" in the material's name or a positive "_Grey" value. No material
  // means normal colours.
  return m && (m->name.find("Grey") != std::string::npos || m->GetFloat("_Grey") > 0);
}

// Vertices of a textured (or plain) shape, in the rect's fractions (u, v from bottom-left).
class Mesh {
 public:
  void Add(Vector2 pixel, float u, float v, SDL_Color c) {
    // v is flipped because texture rows count from the top while the rect's fractions count from
    // the bottom.
    vertices_.push_back({{pixel.x, pixel.y}, c, {u, 1 - v}});
  }
  void Triangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
  void Draw(SDL_Renderer* r, SDL_Texture* t) const {
    if (!indices_.empty())
      SDL_RenderGeometry(r, t, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                         static_cast<int>(indices_.size()));
  }

 private:
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

// The part of the rect that a linear fill keeps: u0..u1 x v0..v1.
struct Span {
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
};

Span LinearFill(const Image& image) {
  Span s;
  float f = image.fill();
  if (image.fillMethod == Image::FillMethod::Horizontal) {
    // Origin 1 keeps the far end: a fill of 0.25 leaves u 0.75 to 1, any other origin u 0 to 0.25.
    // A method that is neither horizontal nor vertical keeps the whole rect.
    if (image.fillOrigin == 1) s.u0 = 1 - f;
    else s.u1 = f;
  } else if (image.fillMethod == Image::FillMethod::Vertical) {
    if (image.fillOrigin == 1) s.v0 = 1 - f;
    else s.v1 = f;
  }
  return s;
}

// Where a ray from the centre at the given clockwise angle (0 = up) leaves the unit rect.
Vector2 RadialEdge(float angle) {
  float dx = std::sin(angle), dy = std::cos(angle);
  // Stretches the direction until its larger part reaches the edge, 0.5 from the centre. At 45
  // degrees both parts are about 0.707, so the point is the corner (1, 1). The larger part is
  // never below that, so the division cannot hit zero.
  float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
  return {0.5f + dx * t, 0.5f + dy * t};
}

TextPainter::Align Horizontal(TextAnchor a) {
  // The anchors count row by row, three to a row: value 5 is column 2 and row 1, so End across and
  // Center down.
  int column = static_cast<int>(a) % 3;
  return column == 0 ? TextPainter::Align::Start : column == 1 ? TextPainter::Align::Center : TextPainter::Align::End;
}

TextPainter::Align Vertical(TextAnchor a) {
  int row = static_cast<int>(a) / 3;
  return row == 0 ? TextPainter::Align::Start : row == 1 ? TextPainter::Align::Center : TextPainter::Align::End;
}

}  // namespace

Vector2 UiPainter::Quad::At(float u, float v) const {
  // Corner 0 is the origin, 1 lies up from it and 3 to the right. Working along these two edges
  // keeps rotated rects right.
  Vector2 right = corner[3] - corner[0], up = corner[1] - corner[0];
  return corner[0] + right * u + up * v;
}

UiPainter::Quad UiPainter::QuadOf(const RectTransform& rect) const {
  auto world = rect.GetWorldCorners();
  float s = box_.scale();
  Quad q;
  for (int i = 0; i < 4; ++i) {
    Vector2 c = RectTransformUtility::WorldToCanvas(rect, world[i]);
    // Canvas points count from the centre with y up, pixels from the top left with y down, hence
    // the minus. In a 540 x 960 box at scale 0.5, (100, 200) lands on (320, 380).
    q.corner[i] = {box_.width / 2.f + c.x * s, box_.height / 2.f - c.y * s};
  }
  return q;
}

void UiPainter::Draw(const Letterbox& box) {
  // Must come before any drawing, since QuadOf and the text size read the stored box.
  box_ = box;
  for (Canvas* canvas : Canvas::All())
    for (Graphic* g : canvas->DrawOrder()) {
      if (auto* image = dynamic_cast<Image*>(g)) DrawImage(*image);
      else if (auto* text = dynamic_cast<Text*>(g)) DrawText(*text);
    }
}

void UiPainter::DrawImage(const Image& image) {
  Color tint = image.color;
  // The button's tint multiplies the image's own colour, alpha included, so a button can fade its
  // image out completely and end the draw at the next check.
  if (auto* button = image.gameObject().GetComponent<Button>()) tint = Multiply(tint, button->tint());
  if (tint.a <= 0 || image.fill() <= 0) return;
  SpriteTextures::Entry entry;
  if (!image.sprite.empty()) {
    entry = sprites_.Get(image.sprite, IsGrey(image.material.get()) ? SpriteTextures::Look::Grey : SpriteTextures::Look::Normal);
    if (!entry.texture) return;  // an unknown sprite draws nothing rather than a block of colour
  }
  Quad q = QuadOf(image.rectTransform());
  if (image.preserveAspect && entry.image) {
    float w = Vector2::Distance(q.corner[0], q.corner[3]), h = Vector2::Distance(q.corner[0], q.corner[1]);
    float aspect = float(entry.image->width) / entry.image->height;
    // Shrinks the quad round its centre to the sprite's shape. A square sprite in a 200 x 100 rect
    // gets du = (1 - 100 / 200) / 2 = 0.25 and dv = 0, the middle half. The sides are measured as
    // lengths, so rotation does not matter.
    float du = w > 0 && h * aspect < w ? (1 - h * aspect / w) / 2 : 0;
    float dv = h > 0 && w / aspect < h ? (1 - w / aspect / h) / 2 : 0;
    // All four points are computed from the old corners before q is replaced. The fill below then
    // works on the shrunk quad.
    q = Quad{{q.At(du, dv), q.At(du, 1 - dv), q.At(1 - du, 1 - dv), q.At(1 - du, dv)}};
  }
  SDL_Color c = ToSdl(tint);
  Mesh mesh;
  if (image.fillMethod == Image::FillMethod::Radial360 && image.fill() < 1) {
    // A fan from the centre, clockwise from the origin side, through enough edge points to follow corners.
    constexpr float kTau = 2 * std::numbers::pi_v<float>;
    float start = kTau / 2 - image.fillOrigin * kTau / 4;  // 0 bottom, 1 right, 2 top, 3 left
    // About 64 steps for a full turn: a fill of 0.5 takes 32, and a sliver still gets two.
    int steps = std::max(2, static_cast<int>(64 * image.fill()));
    mesh.Add(q.At(0.5f, 0.5f), 0.5f, 0.5f, c);
    for (int i = 0; i <= steps; ++i) {
      Vector2 e = RadialEdge(start + kTau * image.fill() * i / steps);
      mesh.Add(q.At(e.x, e.y), e.x, e.y, c);
      // Vertex 0 is the centre and edge point i is vertex i + 1, so each triangle joins the
      // previous edge point to this one. The first point has no predecessor.
      if (i > 0) mesh.Triangle(0, i, i + 1);
    }
  } else {
    Span s = LinearFill(image);
    // Position and texture coordinates use the same fractions, so a partial fill crops the sprite
    // instead of squeezing it.
    mesh.Add(q.At(s.u0, s.v0), s.u0, s.v0, c);
    mesh.Add(q.At(s.u0, s.v1), s.u0, s.v1, c);
    mesh.Add(q.At(s.u1, s.v1), s.u1, s.v1, c);
    mesh.Add(q.At(s.u1, s.v0), s.u1, s.v0, c);
    mesh.Triangle(0, 1, 2);
    mesh.Triangle(0, 2, 3);
  }
  mesh.Draw(renderer_, entry.texture);
}

void UiPainter::DrawText(const Text& text) {
  if (text.text.empty() || text.color.a <= 0) return;
  Quad q = QuadOf(text.rectTransform());
  // The text painter takes an upright box, so the smallest one round all four corners is used; for
  // a rotated rect it is larger than the rect itself.
  float minX = q.corner[0].x, maxX = minX, minY = q.corner[0].y, maxY = minY;
  for (auto& p : q.corner) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  float scale = text.transform().lossyScale().y;
  TextPainter::Style style;
  // Font size 40 at box scale 0.5 and object scale 1.5 gives 30 pixels. The absolute value keeps a
  // mirrored object's text at a positive size.
  style.pixelSize = static_cast<int>(std::lround(text.fontSize * box_.scale() * std::abs(scale)));
  style.horizontal = Horizontal(text.alignment);
  style.vertical = Vertical(text.alignment);
  style.wrap = text.wrap;
  // Text scaled down to less than half a pixel rounds to zero and is not drawn.
  if (style.pixelSize < 1) return;
  text_.Draw(text.Runs(), {minX, minY, maxX - minX, maxY - minY}, style);
}

}  // namespace engine
