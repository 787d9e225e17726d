// The game clock of the current frame, read by everything that moves.
#pragma once

namespace engine {

struct Time {
  static inline float deltaTime = 0;          // scaled seconds of this frame
  static inline float unscaledDeltaTime = 0;  // real seconds of this frame
  static inline double time = 0;              // scaled seconds since start
  static inline double unscaledTime = 0;      // real seconds since start
  static inline float timeScale = 1;
  static inline float fixedDeltaTime = 0.02f;
  static inline int frameCount = 0;
  static inline int targetFrameRate = 60;
  // Back to the state of a fresh start (tests boot the game many times).
  static void Reset() {
    deltaTime = unscaledDeltaTime = 0;
    time = unscaledTime = 0;
    timeScale = 1;
    frameCount = 0;
    targetFrameRate = 60;
  }
};

}  // namespace engine
