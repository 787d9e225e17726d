// Base of the record a screen is opened with; each screen derives its own XxxData.
#pragma once

namespace engine {

class PanelData {
 public:
  virtual ~PanelData() = default;
};

}  // namespace engine
