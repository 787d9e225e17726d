/*
 * Hashes the bytes in one OpenSSL call and spells out the digest; a failed call gives an empty
 * string.
 */
#include "engine/io/Sha1.hpp"

#include <openssl/evp.h>

namespace engine {

std::string Sha1::Hex(std::string_view utf8) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(utf8.data(), utf8.size(), digest, &size, EVP_sha1(), nullptr) != 1) return {};
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) {
    // High half first: byte 0xa9 becomes "a9".
    hex += kDigits[digest[i] >> 4];
    hex += kDigits[digest[i] & 0xf];
  }
  return hex;
}

}  // namespace engine
