// A screen record holding one number, for the tests of the screen bases: what the screen saw of
// its record tells which record it had.
#pragma once
#include <memory>

#include "engine/ui/PanelData.hpp"

namespace test {

class ProbeData : public engine::PanelData {
 public:
  int value = 0;
  static std::shared_ptr<ProbeData> Value(int v) {
    auto d = std::make_shared<ProbeData>();
    d->value = v;
    return d;
  }
};

}  // namespace test
