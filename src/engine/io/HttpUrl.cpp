/*
 * Decides from the text alone whether an address may be used; nothing is resolved or fetched.
 * IsWeb tests the scheme, the characters and a non-empty authority, and IsHttpsOrLoopback runs it
 * first, so HostOf only sees addresses with a known scheme. For plain http the host is then cut
 * out and matched against the loopback names and the 127 range.
 */
#include "engine/io/HttpUrl.hpp"

#include <cctype>
#include <charconv>

namespace engine {
namespace {

// The prefix must be given in lower case, since only the text is folded.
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

// The host of a web address: after the scheme and any user part, before the port, path, query or
// fragment; an IPv6 literal keeps no brackets. Lower case; empty for an authority with a backslash,
// which parsers read in different ways.
std::string HostOf(std::string_view url) {
  std::string_view rest = url.substr(SchemeLength(url));
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (rest.find('\\') != std::string_view::npos) return {};
  if (size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
  if (rest.starts_with('[')) {
    size_t close = rest.find(']');
    rest = close == std::string_view::npos ? std::string_view{} : rest.substr(1, close - 1);
  } else {
    rest = rest.substr(0, rest.find(':'));
  }
  std::string host(rest);
  for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return host;
}

// Four decimal parts of 0..255, the first 127.
bool IsLoopbackV4(std::string_view host) {
  int parts = 0;
  while (!host.empty()) {
    size_t dot = host.find('.');
    std::string_view part = host.substr(0, dot);
    int value = -1;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The number must fill the whole part, so "1a" fails although its first digit parses.
    if (part.empty() || part.size() > 3 || error != std::errc{} || end != part.data() + part.size() || value > 255)
      return false;
    if (parts == 0 && value != 127) return false;
    ++parts;
    if (dot == std::string_view::npos) break;
    host = host.substr(dot + 1);
    // A trailing dot, as in "127.0.0.1.", is refused here.
    if (host.empty()) return false;
  }
  // Short forms fail: "127.1" has only two parts.
  return parts == 4;
}

}  // namespace

bool HttpUrl::IsHttpsOrLoopback(std::string_view url) {
  if (!IsWeb(url)) return false;
  if (StartsWithNoCase(url, "https://")) return true;
  std::string host = HostOf(url);
  return host == "localhost" || host == "::1" || IsLoopbackV4(host);
}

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
