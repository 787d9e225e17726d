#include "support/WaitUntil.hpp"

#include <thread>

namespace test {

bool WaitUntil(const std::function<bool()>& fact, std::chrono::duration<double> deadline,
               const std::function<void()>& between) {
  using Clock = std::chrono::steady_clock;
  auto giveUp = Clock::now() + std::chrono::duration_cast<Clock::duration>(deadline);
  while (!fact()) {
    if (Clock::now() > giveUp) return false;
    if (between) between();
    // Leaves the core to the thread or process that brings the fact about.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace test
