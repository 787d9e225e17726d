/*
 * Owns the painters of one renderer and runs them in a fixed order, world first and UI over it.
 * The frame is left unpresented, so whoever calls Draw presents it.
 */
#include "engine/sdl/FramePainter.hpp"

#include <SDL.h>

#include "engine/sdl/FontLibrary.hpp"
#include "engine/sdl/SpriteTextures.hpp"
#include "engine/sdl/TextPainter.hpp"
#include "engine/sdl/UiPainter.hpp"
#include "engine/sdl/WorldPainter.hpp"

namespace engine {

// Later painters keep using the earlier ones, so the members must stay declared in this order.
FramePainter::FramePainter(SDL_Renderer* renderer)
    : renderer_(renderer),
      fonts_(std::make_unique<FontLibrary>()),
      text_(std::make_unique<TextPainter>(renderer, *fonts_)),
      sprites_(std::make_unique<SpriteTextures>(renderer)),
      world_(std::make_unique<WorldPainter>(renderer, *sprites_)),
      ui_(std::make_unique<UiPainter>(renderer, *sprites_, *text_)) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

FramePainter::~FramePainter() = default;

void FramePainter::Draw(const Letterbox& box) {
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect area{box.x, box.y, box.width, box.height};
  // From here on, coordinates count from the canvas area's top-left corner, and the fill below
  // stops at its edges.
  SDL_RenderSetViewport(renderer_, &area);
  SDL_SetRenderDrawColor(renderer_, 20, 18, 28, 255);
  SDL_RenderFillRect(renderer_, nullptr);
  world_->Draw(box);
  ui_->Draw(box);
}

}  // namespace engine
