// Draws the current frame with SDL's software renderer onto a canvas-sized surface and saves it
// as a PNG; needs no display.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class FramePainter;

class Screenshot {
 public:
  // width x height pixels for the whole canvas (1080 x 1920 by default).
  explicit Screenshot(int width = 1080, int height = 1920);
  ~Screenshot();
  Screenshot(const Screenshot&) = delete;
  Screenshot& operator=(const Screenshot&) = delete;

  // Draws the frame into the surface.
  void Draw();
  // Draws and writes the PNG; false with the reason.
  bool Save(const std::filesystem::path& png, std::string& error);
  SDL_Surface* surface() const { return surface_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FramePainter> painter_;
};

}  // namespace engine
