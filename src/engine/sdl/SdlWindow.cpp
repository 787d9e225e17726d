/*
 * Opens a window with a renderer and turns SDL's events into calls on the caller's sinks. Open has
 * to succeed before anything else is used. Poll then drains the event queue and passes each event
 * but quit to Handle, which converts positions through the letterbox. The letterbox is worked out
 * afresh on each request, so a resize needs no handling of its own.
 */
#include "engine/sdl/SdlWindow.hpp"

#include <SDL.h>

#include "engine/sdl/WindowPlacement.hpp"

namespace engine {
namespace {

// Sized and placed for the first display's usable area (without panels and docks); the canvas's
// own size where the system cannot say.
WindowRect StartRect() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960};
  return WindowPlacement::OnDisplay({usable.x, usable.y, usable.w, usable.h});
}

}  // namespace

// Tears down in reverse order of Open; the checks let it run after an Open that failed halfway.
SdlWindow::~SdlWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (open_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::Open(const std::string& title, std::string& error) {
  // SDL reads this hint when a texture is created, so it has to be set before any sprite is
  // loaded.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest-neighbour: crisp pixel art
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  // Set before the window exists, so the destructor also shuts video down when a later step fails.
  open_ = true;
  WindowRect at = StartRect();
  window_ = SDL_CreateWindow(title.c_str(), at.x, at.y, at.width, at.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  // Falls back to software drawing where no accelerated renderer can be made.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  return true;
}

Letterbox SdlWindow::letterbox() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Letterbox::Fit(w, h);
}

// Mouse coordinates are in window points; the drawable may have more pixels (high DPI).
Vector2 SdlWindow::FromWindowPoints(float x, float y) const {
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &dw, &dh);
  // In a 540 point wide window with 1080 pixels across, x 100 becomes pixel 200 before the bars
  // are taken off.
  return letterbox().WindowToScreen(x * dw / ww, y * dh / wh);
}

bool SdlWindow::Poll(const Sinks& sinks) {
  SDL_Event e;
  bool open = true;
  while (SDL_PollEvent(&e)) {
    // The loop goes on after a quit, so events queued behind it still reach the sinks.
    if (e.type == SDL_QUIT) open = false;
    else Handle(e, sinks);
  }
  return open;
}

void SdlWindow::Handle(const SDL_Event& e, const Sinks& sinks) {
  int dw = 1, dh = 1;
  const PointerSink& sink = sinks.pointer;
  switch (e.type) {
    case SDL_TEXTINPUT:
      // The text lies inside the event, so a sink must copy whatever it keeps.
      sinks.text(e.text.text);
      return;
    case SDL_KEYDOWN:
      // Backspace produces no text input event, so it is sent from the key press.
      if (e.key.keysym.sym == SDLK_BACKSPACE) sinks.text("\b");
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches also arrive as mouse events; those are handled as fingers below.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      sink(e.type == SDL_MOUSEBUTTONDOWN ? Pointer::Down : Pointer::Up, FromWindowPoints(e.button.x, e.button.y));
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      sink(Pointer::Move, FromWindowPoints(e.motion.x, e.motion.y));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      SDL_GetRendererOutputSize(renderer_, &dw, &dh);
      // Finger positions are fractions of the window, so they scale straight to drawable pixels.
      auto p = letterbox().WindowToScreen(e.tfinger.x * dw, e.tfinger.y * dh);
      sink(e.type == SDL_FINGERDOWN ? Pointer::Down : e.type == SDL_FINGERUP ? Pointer::Up : Pointer::Move, p);
      return;
    }
    default:
      return;
  }
}

}  // namespace engine
