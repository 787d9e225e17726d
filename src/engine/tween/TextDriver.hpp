// Types rich text out character by character: the setter gets each revealed prefix.
#pragma once
#include <functional>
#include <string>

#include "engine/tween/RichTextReveal.hpp"
#include "engine/tween/TweenDriver.hpp"

namespace engine {

class TextDriver : public TweenDriver {
 public:
  TextDriver(std::function<void(const std::string&)> set, std::string text);

  void Capture(bool relative) override;
  void Apply(float k) override;
  float Distance() const override { return static_cast<float>(reveal_.visibleLength()); }

 private:
  std::function<void(const std::string&)> set_;
  RichTextReveal reveal_;
  int shown_ = -1;  // characters last written; the setter runs only when it changes
};

}  // namespace engine
