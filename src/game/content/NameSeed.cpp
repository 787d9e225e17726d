/*
 * Turns a name into a repeatable number stream: Hash folds its bytes into a 64-bit seed, Next
 * advances state_, and Range and Unit scale the result.
 */
#include "game/content/NameSeed.hpp"

namespace game {

NameSeed::NameSeed(std::string_view name) : NameSeed(Hash(name)) {}

// Zero would stay zero through every shift and xor, so a nonzero constant replaces it.
NameSeed::NameSeed(uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}

uint64_t NameSeed::Hash(std::string_view text) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

uint64_t NameSeed::Next() {
  // xorshift64*: small, fast and fully reproducible.
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return state_ * 2685821657736338717ull;
}

int NameSeed::Range(int a, int b) {
  // An empty or one-value range leaves the state untouched.
  if (b <= a) return a;
  return a + static_cast<int>(Next() % static_cast<uint64_t>(b - a + 1));
}

float NameSeed::Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }

}  // namespace game
