// Sprites by name, made on first request by the game's provider and kept.
#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "engine/render/SpriteImage.hpp"

namespace engine {

class SpriteLibrary {
 public:
  using Provider = std::function<std::optional<SpriteImage>(std::string_view name)>;

  // Replaces the provider and forgets what the old one made.
  static void SetProvider(Provider provider);
  // The sprite, made once and kept; null (with one log line per name) when the provider has
  // none or makes an image whose pixels do not match its size.
  static const SpriteImage* Get(std::string_view name);
  // Forgets the provider and every sprite.
  static void Clear();
};

}  // namespace engine
