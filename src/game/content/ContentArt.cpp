/*
 * Installs a sprite provider that draws each requested name with PixelArt and converts the result
 * to the engine's sprite type.
 */
#include "game/content/ContentArt.hpp"

#include <utility>

#include "engine/render/SpriteLibrary.hpp"
#include "game/content/PixelArt.hpp"

namespace game {

void ContentArt::Install() {
  PixelArt::ForgetLogged();
  engine::SpriteLibrary::SetProvider([](std::string_view name) {
    engine::SpriteImage sprite = ToSprite(PixelArt::Get(name));
    int border = PixelArt::NineSliceBorder(name);
    sprite.border = {border, border, border, border};
    return std::optional<engine::SpriteImage>(std::move(sprite));
  });
}

// Takes the image by value so that a temporary's pixels are moved, not copied.
engine::SpriteImage ContentArt::ToSprite(PixelImage image) {
  return {image.width, image.height, std::move(image.pixels), image.pixelsPerUnit, {image.pivotX, image.pivotY}};
}

}  // namespace game
