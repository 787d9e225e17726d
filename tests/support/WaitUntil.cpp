#include "support/WaitUntil.hpp"

#include <algorithm>
#include <thread>

namespace test {

bool WaitUntil(const std::function<bool()>& fact, std::chrono::duration<double> deadline,
               const std::function<void()>& between) {
  using Clock = std::chrono::steady_clock;
  auto giveUp = Clock::now() + std::chrono::duration_cast<Clock::duration>(deadline);
  // Short at first, for facts that come at once; longer later, so a long wait leaves the cores to
  // the thread or process that brings the fact about.
  std::chrono::microseconds pause(500);
  while (!fact()) {
    if (Clock::now() > giveUp) return false;
    if (between) between();
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::microseconds(10'000));
  }
  return true;
}

}  // namespace test
