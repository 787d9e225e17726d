// The one handler for hub buttons whose screens do not exist yet: it says so in the log.
#pragma once
#include <string_view>

namespace game {

void NotAvailable(std::string_view screenName);

}  // namespace game
