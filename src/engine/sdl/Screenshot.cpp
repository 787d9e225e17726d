/*
 * Chains a surface, a software renderer on it and a painter, then saves the painted pixels. Each
 * link is made only if the one before succeeded, so a null painter_ stands for any failure.
 */
#include "engine/sdl/Screenshot.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/sdl/FramePainter.hpp"

namespace engine {

Screenshot::Screenshot(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_) painter_ = std::make_unique<FramePainter>(renderer_);
}

Screenshot::~Screenshot() {
  // The painter's textures belong to the renderer, which in turn draws into the surface, hence
  // this order.
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void Screenshot::Draw() {
  if (!painter_) return;
  painter_->Draw(Letterbox::Fit(surface_->w, surface_->h));
  // Flushes queued drawing into the surface before its pixels are read.
  SDL_RenderPresent(renderer_);
}

bool Screenshot::Save(const std::filesystem::path& png, std::string& error) {
  if (!painter_) {
    error = std::string("cannot draw a shot: ") + SDL_GetError();
    return false;
  }
  Draw();
  if (IMG_SavePNG(surface_, png.c_str()) != 0) {
    error = "cannot write " + png.string() + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace engine
