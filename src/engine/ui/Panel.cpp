/*
 * Closes a screen by the name PanelManager gave it on creation.
 */
#include "engine/ui/Panel.hpp"

#include "engine/ui/PanelManager.hpp"

namespace engine {

void Panel::CloseSelf() { PanelManager::Close(name_); }

}  // namespace engine
