// Textures of the SpriteLibrary's pixel images on one renderer, by sprite name and look
// (as drawn, desaturated for the grey material, or a white silhouette for the hit flash).
#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Material;
struct SpriteImage;

class SpriteTextures {
 public:
  enum class Look { Normal, Grey, White };
  struct Entry {
    SDL_Texture* texture = nullptr;
    const SpriteImage* image = nullptr;
  };

  explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // Null texture for a name the SpriteLibrary does not know.
  Entry Get(std::string_view sprite, Look look = Look::Normal);
  // The look a material asks for: grey when its name holds "Grey" or its "_Grey" is positive.
  static Look LookOf(const Material* material);

 private:
  SDL_Texture* Make(const SpriteImage& image, Look look);

  SDL_Renderer* renderer_;
  // One map per look, searched by the name as given: drawing looks up every sprite each frame.
  std::array<std::map<std::string, Entry, std::less<>>, static_cast<size_t>(Look::White) + 1> cache_;
};

}  // namespace engine
