/*
 * Draws the wheel, its needle, its highlight frame and the calendar tick pixel by pixel, choosing
 * the painter by name in Draw. The three wheel sprites share one canvas size and one centre, so
 * they line up when laid over one another. PolarOf and the sector width derived from kWheelSectors
 * carry the geometry that the disc and the frame have in common.
 */
#include "game/content/DailyArt.hpp"

#include <cmath>
#include <numbers>

#include "game/content/PixelCanvas.hpp"

namespace game {

namespace {

constexpr int kSize = 64;
// The middle of pixel indices 0 to 63 lies between two pixels, at 63 / 2.
constexpr float kCentre = 31.5f;
constexpr float kSectorDegrees = 360.0f / DailyArt::kWheelSectors;

const Ramp& R(RampId id) { return Palette::Get(id); }

// Distance from the centre and angle in degrees anticlockwise from the top, 0..360.
struct Polar {
  float radius, degrees;
};

Polar PolarOf(int x, int y) {
  // Canvas rows run downwards; the angle is measured as on screen.
  float dx = x - kCentre, dy = kCentre - y;
  // Swapping the arguments and negating dx puts zero at the top and makes angles grow to the left:
  // a pixel straight left of the centre gives atan2(positive, 0), which is 90 degrees.
  float degrees = std::atan2(-dx, dy) * 180.0f / std::numbers::pi_v<float>;
  return {std::hypot(dx, dy), degrees < 0 ? degrees + 360.0f : degrees};
}

// The sector under an angle: sector s spans 45 s - 22.5 up to 45 s + 22.5.
int SectorAt(float degrees) {
  // The half-sector shift centres sector 0 on the top, and the modulo closes the circle: 350
  // degrees gives 372.5 / 45, floored to 8, which wraps to 0.
  return static_cast<int>(std::floor((degrees + kSectorDegrees / 2) / kSectorDegrees)) % DailyArt::kWheelSectors;
}

PixelImage Wheel() {
  const Rgba fills[2] = {R(RampId::Fire).mid, R(RampId::Gold).light};
  const Ramp& gold = R(RampId::Gold);
  PixelCanvas c(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      Polar p = PolarOf(x, y);
      if (p.radius > 31.5f) continue;
      if (p.radius > 27.5f) {
        c.Set(x, y, p.radius > 30.5f ? gold.dark : gold.mid);
        continue;
      }
      float offset = std::fmod(p.degrees + kSectorDegrees / 2, kSectorDegrees);
      // The angular limit shrinks as the radius grows, so the dividing line keeps about the same
      // width in pixels: 1.6 degrees at radius 24, 3.2 at radius 12. The lower bound of 1 caps it
      // near the centre.
      bool edge = offset < 1.6f * 24 / std::max(p.radius, 1.0f) || p.radius > 26.5f;
      c.Set(x, y, edge ? gold.dark : fills[SectorAt(p.degrees) % 2]);
    }
  // Studs on the rim, one at each sector border.
  for (int s = 0; s < DailyArt::kWheelSectors; ++s) {
    float a = (s * kSectorDegrees + kSectorDegrees / 2) * std::numbers::pi_v<float> / 180.0f;
    int x = static_cast<int>(std::lround(kCentre - 29.5f * std::sin(a)));
    int y = static_cast<int>(std::lround(kCentre - 29.5f * std::cos(a)));
    c.FillRect(x - 1, y - 1, 2, 2, gold.light);
  }
  return c.Take(16);
}

PixelImage Needle() {
  const Ramp& gold = R(RampId::Gold);
  const Ramp& fire = R(RampId::Fire);
  PixelCanvas c(kSize, kSize);
  c.FillTriangle(31, 15, 28, 21, 35, 21, fire.mid);
  // A second triangle with its tip one column to the right makes the point two pixels wide,
  // symmetric about 31.5.
  c.FillTriangle(32, 15, 28, 21, 35, 21, fire.mid);
  c.FillRect(30, 21, 4, 6, gold.mid);
  c.Line(30, 21, 30, 26, gold.light);
  c.FillEllipse(kCentre, kCentre, 5, 5, gold.mid);
  c.FillEllipse(kCentre - 1, kCentre - 1, 2.5f, 2.5f, gold.light);
  c.Outline();
  return c.Take(16);
}

// The outline of the top sector, two pixels wide, from the cap out to the rim.
PixelImage Kuang() {
  const Ramp& gold = R(RampId::Gold);
  PixelCanvas c(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      Polar p = PolarOf(x, y);
      float from = p.degrees > 180 ? p.degrees - 360 : p.degrees;
      if (p.radius < 7 || p.radius > 28.5f || std::fabs(from) > kSectorDegrees / 2) continue;
      // Arc length in pixels from here to the nearer sector border. At radius 20, a pixel 5
      // degrees inside the border is about 1.7 away and gets painted.
      float side = (kSectorDegrees / 2 - std::fabs(from)) * std::numbers::pi_v<float> / 180.0f * p.radius;
      if (side < 2.0f || p.radius > 26.5f || p.radius < 9) c.Set(x, y, p.radius > 26.5f ? gold.light : Palette::kWhite);
    }
  return c.Take(16);
}

PixelImage Check() {
  const Ramp& slime = R(RampId::Slime);
  PixelCanvas c(16, 16);
  c.FillEllipse(7.5f, 7.5f, 7.5f, 7.5f, slime.mid);
  // The second pass repeats the tick one row lower to thicken it.
  for (int k = 0; k < 2; ++k) {
    c.Line(4, 7 + k, 7, 10 + k, Palette::kWhite);
    c.Line(7, 10 + k, 12, 5 + k, Palette::kWhite);
  }
  c.Outline();
  return c.Take(16);
}

}  // namespace

std::optional<PixelImage> DailyArt::Draw(std::string_view name) {
  if (name == "wheel") return Wheel();
  if (name == "wheel_needle") return Needle();
  if (name == "wheel_kuang") return Kuang();
  if (name == "check") return Check();
  return std::nullopt;
}

}  // namespace game
