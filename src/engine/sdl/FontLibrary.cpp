/*
 * Finds one font file and opens it on demand at the pixel sizes asked for. The constructor starts
 * SDL_ttf and fixes the path; At then fills a cache by size, whose fonts close with the library,
 * so callers must not keep a pointer beyond it.
 */
#include "engine/sdl/FontLibrary.hpp"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.hpp"
#include "engine/io/Settings.hpp"

namespace engine {
namespace {

std::string FontconfigMatch(const char* family) {
  std::string out;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return out;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  // Fontconfig needs both substitutions before matching. It picks the closest font installed,
  // which may belong to another family.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
    FcChar8* file = nullptr;
    // The file name belongs to the match, so it is copied out before the pattern is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) out = reinterpret_cast<char*>(file);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return out;
}

}  // namespace

std::string FontLibrary::FindFontFile() {
  std::string setting = Settings::String("fontFile");
  std::error_code ec;
  if (!setting.empty()) {
    if (std::filesystem::is_regular_file(setting, ec)) return setting;
    Log::Warn("font file {} from the settings does not exist; using fontconfig", setting);
  }
  return FontconfigMatch("WenQuanYi Micro Hei");
}

FontLibrary::FontLibrary() {
  // Skipped when SDL_ttf already runs, as with a second library in one process. A failure is only
  // logged here.
  if (!TTF_WasInit() && TTF_Init() != 0) Log::Error("cannot start SDL_ttf: {}", TTF_GetError());
  file_ = FindFontFile();
}

FontLibrary::~FontLibrary() {
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* FontLibrary::At(int pixelSize) {
  // Clamped before the lookup, so sizes 1 and 4 share one entry.
  pixelSize = std::clamp(pixelSize, 4, 400);
  if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
  // After one failure no new size is tried, which keeps the log to a single line; sizes opened
  // earlier are still served above.
  if (failed_) return nullptr;
  TTF_Font* font = file_.empty() ? nullptr : TTF_OpenFont(file_.c_str(), pixelSize);
  if (!font) {
    Log::Error("cannot open font '{}': {}", file_, file_.empty() ? "no font found" : TTF_GetError());
    failed_ = true;
    return nullptr;
  }
  fonts_[pixelSize] = font;
  return font;
}

}  // namespace engine
