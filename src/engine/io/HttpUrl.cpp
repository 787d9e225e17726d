#include "engine/io/HttpUrl.hpp"

#include <cctype>

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

size_t SchemeLength(std::string_view url) {
  if (StartsWithNoCase(url, "http://")) return 7;
  if (StartsWithNoCase(url, "https://")) return 8;
  return 0;
}

bool PlainCharacters(std::string_view url) {
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

}  // namespace

bool HttpUrl::IsWeb(std::string_view url) {
  size_t scheme = SchemeLength(url);
  if (scheme == 0 || !PlainCharacters(url)) return false;
  std::string_view rest = url.substr(scheme);
  size_t hostEnd = rest.find_first_of("/?#");
  return (hostEnd == std::string_view::npos ? rest.size() : hostEnd) > 0;
}

std::string HttpUrl::ForLog(std::string_view url) {
  size_t cut = url.find_first_of("?#");
  if (cut == std::string_view::npos) return std::string(url);
  return std::string(url.substr(0, cut)) + "?...";
}

}  // namespace engine
