// The labels' font: the file from the fontFile setting or fontconfig's match, opened once per size.
#pragma once
#include <map>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
 public:
  // The font file: the fontFile setting when it names a file, else fontconfig's best match for
  // "WenQuanYi Micro Hei" (which has both Chinese and Latin glyphs). Empty when none is found.
  static std::string FindFontFile();

  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font at a pixel size (clamped to 4..400), or null when no font can be opened (logged once).
  TTF_Font* At(int pixelSize);

 private:
  std::string file_;
  std::map<int, TTF_Font*> fonts_;
  bool failed_ = false;
};

}  // namespace engine
