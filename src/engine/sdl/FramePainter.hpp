// Draws one frame of the scene on an SDL renderer (the window's, or a software one for shots):
// the world through the main camera, then each canvas's UI tree; bars around the canvas area.
#pragma once
#include <memory>

#include "engine/sdl/Letterbox.hpp"

struct SDL_Renderer;

namespace engine {

class FontLibrary;
class TextPainter;
class SpriteTextures;
class WorldPainter;
class UiPainter;

class FramePainter {
 public:
  explicit FramePainter(SDL_Renderer* renderer);
  ~FramePainter();
  FramePainter(const FramePainter&) = delete;
  FramePainter& operator=(const FramePainter&) = delete;

  void Draw(const Letterbox& box);
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Renderer* renderer_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<TextPainter> text_;
  std::unique_ptr<SpriteTextures> sprites_;
  std::unique_ptr<WorldPainter> world_;
  std::unique_ptr<UiPainter> ui_;
};

}  // namespace engine
