/*
 * Writes the given screen name to the info log and does nothing else.
 */
#include "game/screens/NotAvailable.hpp"

#include "engine/core/Log.hpp"

namespace game {

void NotAvailable(std::string_view screenName) { engine::Log::Info("{} is not available yet", screenName); }

}  // namespace game
