/*
 * Lays text out, aligns the lines in a box and copies one cached texture per piece. Measure and
 * Line use the same font size, so the layout matches what is drawn. Textures are keyed by size and
 * text alone; colour and alpha are applied at each draw, so recoloured text needs no new texture.
 */
#include "engine/sdl/TextPainter.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/sdl/FontLibrary.hpp"
#include "engine/sdl/SdlColor.hpp"

namespace engine {
namespace {
// Past this many cached pieces the cache starts over, so ever-changing numbers cannot grow it forever.
constexpr size_t kMaxCached = 4000;

// Room is negative when the text is larger than the box; centred text then sticks out equally on
// both sides.
float Offset(TextPainter::Align a, float room) {
  if (a == TextPainter::Align::Center) return room / 2;
  if (a == TextPainter::Align::End) return room;
  return 0;
}
}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

TextPainter::~TextPainter() { Forget(); }

void TextPainter::Forget() {
  for (auto& [key, c] : cache_)
    if (c.texture) SDL_DestroyTexture(c.texture);
  cache_.clear();
}

float TextPainter::Measure(const std::string& utf8, int pixelSize) {
  TTF_Font* font = fonts_.At(pixelSize);
  int w = 0, h = 0;
  if (!font || utf8.empty() || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

// The reference holds only until the next call, which may empty the cache. Draw therefore finishes
// with each piece before fetching another.
const TextPainter::Cached& TextPainter::Line(const std::string& utf8, int pixelSize) {
  auto key = std::make_pair(pixelSize, utf8);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  if (cache_.size() >= kMaxCached) Forget();
  Cached c;
  TTF_Font* font = fonts_.At(pixelSize);
  // Rendered white because tinting multiplies, so the tint comes out unchanged.
  SDL_Surface* s = font ? TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
  if (s) {
    c.texture = SDL_CreateTextureFromSurface(renderer_, s);
    c.width = s->w;
    c.height = s->h;
    SDL_FreeSurface(s);
  }
  // A failed render is cached with a null texture, which Draw skips.
  return cache_[key] = c;
}

void TextPainter::Draw(const std::vector<TextRun>& runs, const Box& box, const Style& style) {
  TTF_Font* font = fonts_.At(style.pixelSize);
  if (!font) return;
  auto measure = [&](const std::string& s) { return Measure(s, style.pixelSize); };
  auto lines = TextLayout::Lay(runs, measure, box.width, style.wrap);
  float lineHeight = TTF_FontLineSkip(font) * style.lineSpacing;
  // Two lines of 20 in a box 100 high leave 60, so centred text starts 30 down.
  float top = box.y + Offset(style.vertical, box.height - lineHeight * lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    float left = box.x + Offset(style.horizontal, box.width - lines[i].width);
    float y = std::round(top + lineHeight * i);
    for (auto& piece : lines[i].pieces) {
      if (piece.text.empty()) continue;
      const Cached& c = Line(piece.text, style.pixelSize);
      if (!c.texture) continue;
      Color tint = piece.color;
      tint.a *= style.alpha;
      // Set before every copy, because pieces with the same text share the texture and its last
      // tint.
      SdlColor::Tint(c.texture, SdlColor::Of(tint));
      SDL_Rect dst{static_cast<int>(std::round(left + piece.x)), static_cast<int>(y), c.width, c.height};
      SDL_RenderCopy(renderer_, c.texture, nullptr, &dst);
    }
  }
}

}  // namespace engine
