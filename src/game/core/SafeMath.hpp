// Saturating integer helpers: statistics live in 32-bit fields, and no sum or product may overflow.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

// Clamps a 64-bit value into the 32-bit range.
constexpr int32_t ToInt32Saturated(int64_t v) {
  constexpr int64_t lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t hi = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v < lo ? lo : (v > hi ? hi : v));
}

// Truncates toward zero into the 32-bit range; NaN counts as 0.
inline int32_t ToInt32Saturated(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// Adds two 64-bit values, clamping at the 64-bit limits instead of wrapping.
constexpr int64_t SatAdd64(int64_t a, int64_t b) {
  if (b > 0 && a > std::numeric_limits<int64_t>::max() - b) return std::numeric_limits<int64_t>::max();
  if (b < 0 && a < std::numeric_limits<int64_t>::min() - b) return std::numeric_limits<int64_t>::min();
  return a + b;
}

constexpr int32_t SatAdd(int32_t a, int64_t b) { return ToInt32Saturated(SatAdd64(a, b)); }

// The product of two 32-bit values always fits 64 bits; only the result is clamped.
constexpr int32_t SatMul(int32_t a, int32_t b) { return ToInt32Saturated(int64_t{a} * int64_t{b}); }

}  // namespace game
