/*
 * Finds the art for a sprite name: it splits off the frame suffix, then hands the rest to the
 * class that draws names with that prefix. Draw reports an unknown name as nothing, while Get
 * always returns an image and logs each unknown name once. The set of logged names is the only
 * state kept; images are drawn anew on each call.
 */
#include "game/content/PixelArt.hpp"

#include <string>
#include <unordered_set>

#include "engine/core/Log.hpp"
#include "game/content/EffectArt.hpp"
#include "game/content/HeroArt.hpp"
#include "game/content/ItemArt.hpp"
#include "game/content/MonsterArt.hpp"
#include "game/content/PixelCanvas.hpp"
#include "game/content/SpriteName.hpp"
#include "game/content/TileArt.hpp"
#include "game/content/UiArt.hpp"

namespace game {

namespace {

std::optional<PixelImage> DrawFrame(std::string_view name, int frame) {
  if (name.starts_with("m")) return MonsterArt::Draw(name, frame);
  if (name.starts_with("tile/")) return TileArt::Draw(name, frame);
  // Only monsters and tiles have frames, so "hero/head#1" is an unknown name rather than a copy of
  // "hero/head".
  if (frame != 0) return std::nullopt;
  if (name.starts_with("hero/") || name.starts_with("pet/")) return HeroArt::Draw(name);
  if (name.starts_with("Good_") || name.starts_with("Weapon_")) return ItemArt::Draw(name);
  if (name.starts_with("Effect_") || name.starts_with("Click")) return EffectArt::Draw(name);
  if (name.starts_with("ui/")) return UiArt::Draw(name);
  return std::nullopt;
}

// Keeps its own copies of the names, since the views passed to Get may not outlive the call.
std::unordered_set<std::string>& Logged() {
  static std::unordered_set<std::string> logged;
  return logged;
}

}  // namespace

std::optional<PixelImage> PixelArt::Draw(std::string_view name) {
  auto split = SpriteName::SplitFrame(name);
  if (!split) return std::nullopt;
  return DrawFrame(split->first, split->second);
}

PixelImage PixelArt::Get(std::string_view name) {
  if (auto image = Draw(name)) return *image;
  // The insertion succeeds only for a new name, which limits the warning to one. The suffix counts
  // as part of the name here, so two frames of one unknown sprite log twice.
  if (Logged().emplace(name).second) engine::Log::Warn("no generated sprite named \"{}\"; drawing a placeholder", name);
  return Placeholder();
}

void PixelArt::ForgetLogged() { Logged().clear(); }

PixelImage PixelArt::Placeholder() {
  const Ramp& bone = Palette::Get(RampId::Bone);
  const Ramp& wood = Palette::Get(RampId::Wood);
  PixelCanvas c(16, 16);
  c.FillRect(0, 0, 16, 16, bone.mid);
  c.FrameRect(0, 0, 16, 16, wood.dark);
  c.FrameRect(1, 1, 14, 14, bone.dark);
  // A question mark.
  c.Line(6, 4, 9, 4, wood.dark);
  c.Line(5, 5, 5, 6, wood.dark);
  c.Line(10, 5, 10, 7, wood.dark);
  c.Line(9, 8, 8, 8, wood.dark);
  c.Line(8, 9, 8, 10, wood.dark);
  c.Set(8, 12, wood.dark);
  return c.Take(16);
}

int PixelArt::NineSliceBorder(std::string_view name) { return UiArt::NineSliceBorder(name); }

int PixelArt::MapTheme(std::string_view mapName) {
  // The position in this list is the theme index, so "CoinMap" gives 3. The comparison is exact,
  // including case.
  constexpr std::string_view kMaps[TileArt::kThemes] = {"MainMap",    "BossMap",   "ExpMap", "CoinMap",
                                                        "DiamondMap", "MijingMap", "YSMap"};
  for (int i = 0; i < TileArt::kThemes; ++i)
    if (kMaps[i] == mapName) return i;
  return -1;
}

}  // namespace game
