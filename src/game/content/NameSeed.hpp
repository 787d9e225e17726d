// A small random source seeded by a sprite or clip name, so that generated content never
// depends on the game's shared random state: the same name always gives the same result.
#pragma once
#include <cstdint>
#include <string_view>

namespace game {

class NameSeed {
 public:
  explicit NameSeed(std::string_view name);
  explicit NameSeed(uint64_t seed);

  static uint64_t Hash(std::string_view text);

  uint64_t Next();
  // Integer in [a, b], both ends included.
  int Range(int a, int b);
  float Unit();  // in [0, 1)
  bool Chance(int percent) { return Range(0, 99) < percent; }

 private:
  uint64_t state_;
};

}  // namespace game
