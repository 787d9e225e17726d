// Draws laid-out text with SDL_ttf on one renderer; each line piece is rendered once, in white,
// and cached as a texture that is tinted when drawn.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdl/TextLayout.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class FontLibrary;

class TextPainter {
 public:
  enum class Align { Start, Center, End };
  struct Box {
    float x = 0, y = 0, width = 0, height = 0;  // renderer pixels, top-left origin
  };
  struct Style {
    int pixelSize = 16;
    Align horizontal = Align::Start;
    Align vertical = Align::Start;
    bool wrap = true;
    float lineSpacing = 1;
    float alpha = 1;
  };

  TextPainter(SDL_Renderer* renderer, FontLibrary& fonts);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  void Draw(const std::vector<TextRun>& runs, const Box& box, const Style& style);
  float Measure(const std::string& utf8, int pixelSize);

 private:
  struct Cached {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  const Cached& Line(const std::string& utf8, int pixelSize);
  void Forget();

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::map<std::pair<int, std::string>, Cached> cache_;
};

}  // namespace engine
