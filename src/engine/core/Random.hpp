// The one shared, seedable random source of the game.
#pragma once
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  // Integer in [a, b); returns a when b <= a.
  static int Range(int a, int b);
  // Float in [a, b], both ends included.
  static float Range(float a, float b);
  // Float in [0, 1].
  static float value();
  static std::mt19937_64& Generator();
};

}  // namespace engine
