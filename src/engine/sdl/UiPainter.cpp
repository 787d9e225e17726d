#include "engine/sdl/UiPainter.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/sdl/SdlColor.hpp"
#include "engine/sdl/SpriteTextures.hpp"
#include "engine/sdl/TextPainter.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteImage.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A part of a rect or texture in fractions from its bottom-left: u0..u1 x v0..v1.
struct Span {
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
};

// Vertices of a textured (or plain) shape, in the rect's fractions (u, v from bottom-left).
class Mesh {
 public:
  void Add(Vector2 pixel, float u, float v, SDL_Color c) {
    vertices_.push_back({{pixel.x, pixel.y}, c, {u, 1 - v}});
  }
  void Triangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
  // The part of the rect at showing the part of the texture tex (both in fractions, from the bottom-left).
  void AddRect(const UiPainter::Quad& q, const Span& at, const Span& tex, SDL_Color c);
  void Draw(SDL_Renderer* r, SDL_Texture* t) const {
    if (!indices_.empty())
      SDL_RenderGeometry(r, t, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                         static_cast<int>(indices_.size()));
  }

 private:
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

void Mesh::AddRect(const UiPainter::Quad& q, const Span& at, const Span& tex, SDL_Color c) {
  int first = static_cast<int>(vertices_.size());
  Add(q.At(at.u0, at.v0), tex.u0, tex.v0, c);
  Add(q.At(at.u0, at.v1), tex.u0, tex.v1, c);
  Add(q.At(at.u1, at.v1), tex.u1, tex.v1, c);
  Add(q.At(at.u1, at.v0), tex.u1, tex.v0, c);
  Triangle(first, first + 1, first + 2);
  Triangle(first, first + 2, first + 3);
}

// The part of the rect that a linear fill keeps.
Span LinearFill(const Image& image) {
  Span s;
  float f = image.fill();
  if (image.fillMethod == Image::FillMethod::Horizontal) {
    if (image.fillOrigin == 1) s.u0 = 1 - f;
    else s.u1 = f;
  } else if (image.fillMethod == Image::FillMethod::Vertical) {
    if (image.fillOrigin == 1) s.v0 = 1 - f;
    else s.v1 = f;
  }
  return s;
}

// Canvas units a border pixel of a sliced sprite covers at sliceScale 1.
constexpr float kSliceUnitsPerPixel = 4;

// A piece of the drawing: the part of the rect it covers and the part of the texture it shows.
struct Cell {
  Span at, tex;
};

// The cuts of a nine-slice grid along one axis, low to high: in the rect and in the texture.
struct SliceAxis {
  float at[4], tex[4];
};

// Borders keep their size in the rect; where the rect is too small for both they shrink alike.
SliceAxis Slice(float rectSize, int spriteSize, int low, int high, float unitsPerPixel) {
  low = std::clamp(low, 0, spriteSize);
  high = std::clamp(high, 0, spriteSize - low);
  float a = low * unitsPerPixel, b = high * unitsPerPixel;
  if (a + b > rectSize) {
    float k = rectSize / (a + b);
    a *= k, b *= k;
  }
  float n = static_cast<float>(spriteSize);
  return {{0, a / rectSize, 1 - b / rectSize, 1}, {0, low / n, 1 - high / n, 1}};
}

bool IsSliced(const Image& image, const SpriteImage* sprite) {
  return sprite && !sprite->border.empty() && !image.preserveAspect && std::isfinite(image.sliceScale) &&
         image.sliceScale > 0;
}

// Nine cells for a sliced sprite (corners at a fixed size, edges stretched along them, the centre
// both ways), else one cell stretched over the rect.
std::vector<Cell> CellsOf(const Image& image, const SpriteImage* sprite) {
  Vector2 size = image.rectTransform().size();
  if (!IsSliced(image, sprite) || size.x <= 0 || size.y <= 0) return {Cell{}};
  float unit = kSliceUnitsPerPixel * image.sliceScale;
  const SpriteBorder& b = sprite->border;
  SliceAxis x = Slice(size.x, sprite->width, b.left, b.right, unit);
  SliceAxis y = Slice(size.y, sprite->height, b.bottom, b.top, unit);
  std::vector<Cell> cells;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (x.at[i] < x.at[i + 1] && y.at[j] < y.at[j + 1])
        cells.push_back({{x.at[i], x.at[i + 1], y.at[j], y.at[j + 1]}, {x.tex[i], x.tex[i + 1], y.tex[j], y.tex[j + 1]}});
  return cells;
}

float Remap(float x, float from0, float from1, float to0, float to1) {
  return to0 + (x - from0) / (from1 - from0) * (to1 - to0);
}

// A cell cut down to the part the fill keeps; false when nothing is left.
bool Clip(const Cell& cell, const Span& fill, Cell& out) {
  const Span& in = cell.at;
  Span at{std::max(in.u0, fill.u0), std::min(in.u1, fill.u1), std::max(in.v0, fill.v0), std::min(in.v1, fill.v1)};
  if (at.u1 <= at.u0 || at.v1 <= at.v0) return false;
  const Span& tex = cell.tex;
  out = {at, {Remap(at.u0, in.u0, in.u1, tex.u0, tex.u1), Remap(at.u1, in.u0, in.u1, tex.u0, tex.u1),
              Remap(at.v0, in.v0, in.v1, tex.v0, tex.v1), Remap(at.v1, in.v0, in.v1, tex.v0, tex.v1)}};
  return true;
}

// A cell as triangles, cut down to the part the fill keeps.
void AddClipped(Mesh& mesh, const UiPainter::Quad& q, const Cell& cell, const Span& fill, SDL_Color c) {
  Cell kept;
  if (Clip(cell, fill, kept)) mesh.AddRect(q, kept.at, kept.tex, c);
}

// The whole texels of a part of the texture, top-left origin.
SDL_Rect TexelRect(const Span& tex, const SpriteImage& image) {
  float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
  int x = static_cast<int>(std::lround(tex.u0 * w)), y = static_cast<int>(std::lround((1 - tex.v1) * h));
  return {x, y, static_cast<int>(std::lround(tex.u1 * w)) - x, static_cast<int>(std::lround((1 - tex.v0) * h)) - y};
}

// Whether the rect sits on screen unturned and unmirrored, so cells can be plain copies.
bool IsUpright(const UiPainter::Quad& q) {
  constexpr float kEps = 0.01f;
  const Vector2* c = q.corner;
  return std::abs(c[0].x - c[1].x) < kEps && std::abs(c[2].x - c[3].x) < kEps && std::abs(c[0].y - c[3].y) < kEps &&
         std::abs(c[1].y - c[2].y) < kEps && c[3].x > c[0].x && c[1].y < c[0].y;
}

// The screen pixels of a part of an upright rect, top-left origin.
SDL_FRect PixelRect(const UiPainter::Quad& q, const Span& s) {
  Vector2 topLeft = q.At(s.u0, s.v1), bottomRight = q.At(s.u1, s.v0);
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

// Upright cells as plain copies of whole texels, with the fill as a clip rect. Texels then map
// exactly on every renderer, where textured triangles may sample a texel off at the edges.
void CopyCells(SDL_Renderer* r, const SpriteTextures::Entry& entry, const UiPainter::Quad& q, const std::vector<Cell>& cells,
               const Span& fill, SDL_Color c) {
  SDL_Rect oldClip;
  bool clipped = SDL_RenderIsClipEnabled(r);
  SDL_RenderGetClipRect(r, &oldClip);
  SDL_FRect keep = PixelRect(q, fill);
  int x0 = static_cast<int>(std::lround(keep.x)), y0 = static_cast<int>(std::lround(keep.y));
  SDL_Rect clip{x0, y0, static_cast<int>(std::lround(keep.x + keep.w)) - x0, static_cast<int>(std::lround(keep.y + keep.h)) - y0};
  if (clipped && !SDL_IntersectRect(&clip, &oldClip, &clip)) return;
  SDL_RenderSetClipRect(r, &clip);
  SdlColor::Tint(entry.texture, c);
  for (const Cell& cell : cells) {
    SDL_Rect src = TexelRect(cell.tex, *entry.image);
    SDL_FRect dst = PixelRect(q, cell.at);
    SDL_RenderCopyF(r, entry.texture, &src, &dst);
  }
  SdlColor::Tint(entry.texture, {255, 255, 255, 255});
  SDL_RenderSetClipRect(r, clipped ? &oldClip : nullptr);
}

// Turned or mirrored cells as rotated copies, cut to the fill. The software renderer draws
// textured triangles mirrored at some turns (and a pair that makes an axis-aligned rect as a plain
// copy, which mirrors a rect turned by 90 or 270 degrees); rotated copies come out right at every angle.
void CopyTurnedCells(SDL_Renderer* r, const SpriteTextures::Entry& entry, const UiPainter::Quad& q,
                     const std::vector<Cell>& cells, const Span& fill, SDL_Color c) {
  Vector2 right = q.corner[3] - q.corner[0], up = q.corner[1] - q.corner[0];
  float width = Vector2::Distance(q.corner[0], q.corner[3]), height = Vector2::Distance(q.corner[0], q.corner[1]);
  double angle = std::atan2(right.y, right.x) * 180 / std::numbers::pi;
  // Screen y points down: an unmirrored rect's up runs counter-clockwise of its right.
  auto flip = right.x * up.y - right.y * up.x > 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
  SdlColor::Tint(entry.texture, c);
  for (const Cell& cell : cells) {
    Cell kept;
    if (!Clip(cell, fill, kept)) continue;
    SDL_Rect src = TexelRect(kept.tex, *entry.image);
    Vector2 mid = q.At((kept.at.u0 + kept.at.u1) / 2, (kept.at.v0 + kept.at.v1) / 2);
    float w = width * (kept.at.u1 - kept.at.u0), h = height * (kept.at.v1 - kept.at.v0);
    SDL_FRect dst{mid.x - w / 2, mid.y - h / 2, w, h};
    SDL_RenderCopyExF(r, entry.texture, &src, &dst, angle, nullptr, flip);
  }
  SdlColor::Tint(entry.texture, {255, 255, 255, 255});
}

// Where a ray from the centre at the given clockwise angle (0 = up) leaves the unit rect.
Vector2 RadialEdge(float angle) {
  float dx = std::sin(angle), dy = std::cos(angle);
  float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
  return {0.5f + dx * t, 0.5f + dy * t};
}

// The largest part of the rect, centred, that has the sprite's aspect.
UiPainter::Quad FitAspect(const UiPainter::Quad& q, const SpriteImage& sprite) {
  float w = Vector2::Distance(q.corner[0], q.corner[3]), h = Vector2::Distance(q.corner[0], q.corner[1]);
  float aspect = float(sprite.width) / sprite.height;
  float du = w > 0 && h * aspect < w ? (1 - h * aspect / w) / 2 : 0;
  float dv = h > 0 && w / aspect < h ? (1 - w / aspect / h) / 2 : 0;
  return UiPainter::Quad{{q.At(du, dv), q.At(du, 1 - dv), q.At(1 - du, 1 - dv), q.At(1 - du, dv)}};
}

// A fan from the centre, clockwise from the origin side, through enough edge points to follow corners.
void AddRadialFill(Mesh& mesh, const UiPainter::Quad& q, const Image& image, SDL_Color c) {
  constexpr float kTau = 2 * std::numbers::pi_v<float>;
  float start = kTau / 2 - image.fillOrigin * kTau / 4;  // 0 bottom, 1 right, 2 top, 3 left
  int steps = std::max(2, static_cast<int>(64 * image.fill()));
  mesh.Add(q.At(0.5f, 0.5f), 0.5f, 0.5f, c);
  for (int i = 0; i <= steps; ++i) {
    Vector2 e = RadialEdge(start + kTau * image.fill() * i / steps);
    mesh.Add(q.At(e.x, e.y), e.x, e.y, c);
    if (i > 0) mesh.Triangle(0, i, i + 1);
  }
}

// Anchors run upper-left to lower-right in rows of three: 0, 1, 2 are start, centre and end.
TextPainter::Align AlignOf(int step) {
  return step == 0 ? TextPainter::Align::Start : step == 1 ? TextPainter::Align::Center : TextPainter::Align::End;
}

TextPainter::Align Horizontal(TextAnchor a) { return AlignOf(static_cast<int>(a) % 3); }

TextPainter::Align Vertical(TextAnchor a) { return AlignOf(static_cast<int>(a) / 3); }

}  // namespace

Vector2 UiPainter::Quad::At(float u, float v) const {
  Vector2 right = corner[3] - corner[0], up = corner[1] - corner[0];
  return corner[0] + right * u + up * v;
}

UiPainter::Quad UiPainter::QuadOf(const RectTransform& rect) const {
  auto world = rect.GetWorldCorners();
  float s = box_.scale();
  Quad q;
  for (int i = 0; i < 4; ++i) {
    Vector2 c = RectTransformUtility::WorldToCanvas(rect, world[i]);
    q.corner[i] = {box_.width / 2.f + c.x * s, box_.height / 2.f - c.y * s};
  }
  return q;
}

void UiPainter::Draw(const Letterbox& box) {
  box_ = box;
  for (Canvas* canvas : Canvas::All())
    for (Graphic* g : canvas->DrawOrder()) {
      if (auto* image = dynamic_cast<Image*>(g)) DrawImage(*image);
      else if (auto* text = dynamic_cast<Text*>(g)) DrawText(*text);
    }
}

void UiPainter::DrawImage(const Image& image) {
  Color tint = image.color;
  if (auto* button = image.gameObject().GetComponent<Button>()) tint = Multiply(tint, button->tint());
  if (tint.a <= 0 || image.fill() <= 0) return;
  SpriteTextures::Entry entry;
  if (!image.sprite.empty()) {
    entry = sprites_.Get(image.sprite, SpriteTextures::LookOf(image.material.get()));
    if (!entry.texture) return;  // an unknown sprite draws nothing rather than a block of colour
  }
  Quad q = QuadOf(image.rectTransform());
  if (image.preserveAspect && entry.image) q = FitAspect(q, *entry.image);
  SDL_Color c = SdlColor::Of(tint);
  Mesh mesh;
  if (image.fillMethod == Image::FillMethod::Radial360 && image.fill() < 1) {
    AddRadialFill(mesh, q, image, c);
  } else {
    Span fill = LinearFill(image);
    std::vector<Cell> cells = CellsOf(image, entry.image);
    if (entry.texture && IsUpright(q)) return CopyCells(renderer_, entry, q, cells, fill, c);
    if (entry.texture) return CopyTurnedCells(renderer_, entry, q, cells, fill, c);
    for (const Cell& cell : cells) AddClipped(mesh, q, cell, fill, c);
  }
  mesh.Draw(renderer_, entry.texture);
}

void UiPainter::DrawText(const Text& text) {
  if (text.text.empty() || text.color.a <= 0) return;
  Quad q = QuadOf(text.rectTransform());
  float minX = q.corner[0].x, maxX = minX, minY = q.corner[0].y, maxY = minY;
  for (auto& p : q.corner) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  float scale = text.transform().lossyScale().y;
  TextPainter::Style style;
  style.pixelSize = static_cast<int>(std::lround(text.fontSize * box_.scale() * std::abs(scale)));
  style.horizontal = Horizontal(text.alignment);
  style.vertical = Vertical(text.alignment);
  style.wrap = text.wrap;
  if (style.pixelSize < 1) return;
  text_.Draw(text.Runs(), {minX, minY, maxX - minX, maxY - minY}, style);
}

}  // namespace engine
