// The desktop window: a resizable portrait SDL window with its renderer, and its events turned
// into pointer presses, releases and moves in screen pixels of the letter-boxed canvas.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/sdl/Letterbox.hpp"
#include "engine/core/Math.hpp"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class SdlWindow {
 public:
  enum class Pointer { Down, Up, Move };
  using PointerSink = std::function<void(Pointer, Vector2 screenPixel)>;
  // Typed text as UTF-8; backspace arrives as "\b".
  using TextSink = std::function<void(std::string_view utf8)>;
  struct Sinks {
    PointerSink pointer;
    TextSink text;
  };

  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Opens the window where WindowPlacement puts it. False with the reason when there is no display.
  bool Open(const std::string& title, std::string& error);
  // Handles pending events; false once the window has been closed.
  bool Poll(const Sinks& sinks);
  SDL_Renderer* renderer() const { return renderer_; }
  // The canvas area for the current drawable size.
  Letterbox letterbox() const;

 private:
  void Handle(const SDL_Event& e, const Sinks& sinks);
  Vector2 FromWindowPoints(float x, float y) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool open_ = false;
};

}  // namespace engine
