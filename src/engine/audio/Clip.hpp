// A sound clip in memory: mono 16-bit samples at a sample rate, known by its resource path.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Clip {
  std::string path;  // e.g. "resources://Music/zhuye"
  int sampleRate = 22050;
  std::vector<int16_t> samples;  // mono
};

}  // namespace engine
