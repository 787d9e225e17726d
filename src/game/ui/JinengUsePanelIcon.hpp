// An effect icon `ysBtn` of the worn-slot strip: a potion countdown with its mask, or one of the
// standing effects 25 to 28 (speed-up time, no ads, weapon resonance, negative status); a tap
// tells its name and time left.
#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.hpp"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class ysBtn : public engine::Component {
 public:
  static constexpr int kPotionKinds = 25;
  static constexpr int kSpeedUp = 25, kAdFree = 26, kResonance = 27, kNegative = 28;

  int ys_number = 0;   // the effect number, 0 until the first CDBegin
  std::string name;    // its name from the effect name table
  float yscd = 0;      // total length of the countdown, 0 while none runs
  float cdTime = 0;    // elapsed time of the countdown
  bool cdUpdate = false;
  engine::Image* cdImage = nullptr;  // the mask, child "cdImage", bound on the first CDBegin
  engine::Button* cdBtn = nullptr;

  void Awake() override;
  void Update() override;
  // Starts or extends the countdown by time; icons 25 to 28 only set themselves up once.
  void CDBegin(float time, int number);
  // What a tap shows.
  std::string TapText() const;

 private:
  // Seconds left on this icon's potion, or nothing when it does not run.
  std::optional<float> PotionLeft() const;
  void EndCountdown();
};

}  // namespace game
