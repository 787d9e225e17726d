// The screens that stay over all others, from below (engine::Panel::OverlayLayer).
#pragma once

namespace game::OverlayLayers {

constexpr int kVideo = 1;  // a rewarded video covers the whole game, the end-of-floor notice too
constexpr int kToast = 2;  // toasts stay readable over everything, the video too

}  // namespace game::OverlayLayers
