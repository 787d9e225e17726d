// SHA-1 digests of text, written as lowercase hexadecimal.
#pragma once
#include <string>
#include <string_view>

namespace engine {

class Sha1 {
 public:
  // The 40-digit digest of the text's bytes (UTF-8 as given).
  static std::string Hex(std::string_view utf8);
};

}  // namespace engine
