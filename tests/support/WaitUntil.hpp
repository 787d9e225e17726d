// Waiting for what another thread or process does: the fact is checked again and again until it
// holds or a wall-clock deadline passes, so a busy machine only makes the wait longer.
#pragma once
#include <chrono>
#include <functional>

namespace test {

// Long enough for a loaded machine running sanitized builds; reached only when the fact never comes.
inline constexpr std::chrono::seconds kPatience{60};

// Whether the fact came before the deadline. `between` runs before each new check, for facts that
// need the game to move on (a frame, so its requests are polled).
bool WaitUntil(const std::function<bool()>& fact, std::chrono::duration<double> deadline = kPatience,
               const std::function<void()>& between = {});

}  // namespace test
