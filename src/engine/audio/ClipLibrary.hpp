// The clips by resource path: made on first use by a provider (the game's synthesizer) and kept.
#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "engine/audio/Clip.hpp"

namespace engine {

class ClipLibrary {
 public:
  using Provider = std::function<std::optional<Clip>(std::string_view path)>;
  // Replaces the provider; paths it could not make before are asked again.
  static void SetProvider(Provider provider);
  // The clip, made once and kept (the pointer stays valid until Clear). Null for a path the
  // provider does not know, logged once per path.
  static const Clip* Get(std::string_view path);
  // Forgets every clip and the provider.
  static void Clear();
};

}  // namespace engine
