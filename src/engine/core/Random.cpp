#include "engine/core/Random.hpp"

namespace engine {

std::mt19937_64& Random::Generator() {
  static std::mt19937_64 gen{std::random_device{}()};
  return gen;
}

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

int Random::Range(int a, int b) {
  if (b <= a) return a;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  return static_cast<int>(a + static_cast<int64_t>(Generator()() % span));
}

float Random::value() {
  // 24 bits of the draw, scaled so that both 0 and 1 can come out.
  return static_cast<float>(Generator()() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float a, float b) { return a + (b - a) * value(); }

}  // namespace engine
