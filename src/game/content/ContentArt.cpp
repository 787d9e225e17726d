#include "game/content/ContentArt.hpp"

#include <utility>

#include "engine/render/SpriteLibrary.hpp"
#include "game/content/PixelArt.hpp"

namespace game {

void ContentArt::Install() {
  engine::SpriteLibrary::SetProvider(
      [](std::string_view name) { return std::optional<engine::SpriteImage>(ToSprite(PixelArt::Get(name))); });
}

engine::SpriteImage ContentArt::ToSprite(PixelImage image) {
  return {image.width, image.height, std::move(image.pixels), image.pixelsPerUnit, {image.pivotX, image.pivotY}};
}

}  // namespace game
