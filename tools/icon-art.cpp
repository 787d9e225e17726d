// Draws the game's icon for the desktop: the starter sword's pixel art, as the game draws it at
// start-up, scaled up with nearest-neighbour into the hicolor theme's PNGs:
//   icon-art OUTDIR SIZE...   writes OUTDIR/<SIZE>x<SIZE>/apps/idle-dungeon.png for each size
// Each size is a whole multiple of the sprite's, so every art pixel stays a crisp square.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/content/PixelArt.hpp"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSprite = "Good_3_1";

std::vector<uint32_t> Scaled(const game::PixelImage& art, int size) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) pixels[static_cast<size_t>(y) * size + x] = art.At(x * art.width / size, y * art.height / size);
  return pixels;
}

bool Write(const game::PixelImage& art, int size, const fs::path& png) {
  std::vector<uint32_t> pixels = Scaled(art, size);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size, size, 32, size * 4, SDL_PIXELFORMAT_ARGB8888);
  std::error_code ec;
  fs::create_directories(png.parent_path(), ec);
  bool written = surface && IMG_SavePNG(surface, png.c_str()) == 0;
  if (!written) std::fprintf(stderr, "icon-art: cannot write %s: %s\n", png.c_str(), SDL_GetError());
  SDL_FreeSurface(surface);
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: icon-art OUTDIR SIZE...\n");
    return 2;
  }
  auto art = game::PixelArt::Draw(kSprite);
  if (!art || art->width != art->height) {
    std::fprintf(stderr, "icon-art: %s is not a square sprite\n", kSprite);
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    int size = std::atoi(argv[i]);
    if (size <= 0 || size % art->width != 0) {
      std::fprintf(stderr, "icon-art: %s is not a multiple of the sprite's %d px\n", argv[i], art->width);
      return 2;
    }
    std::string dir = std::to_string(size) + "x" + std::to_string(size);
    if (!Write(*art, size, fs::path(argv[1]) / dir / "apps/idle-dungeon.png")) return 1;
  }
  return 0;
}
