// The reward table of the ad request types: what a watched video pays, and the same grant for the
// screens whose no-ads branch pays their row at once (AdRewards::Grant).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/services/AdRequest.hpp"

namespace game {

struct MainData;

class AdRewards {
 public:
  // Whether the type has a row: 1..9 (time gift, floor moves, attribute reset, offline income,
  // blessing) and the shop's ad items 18..26.
  static bool HasRow(AdRequest type);
  // Whether the row may pay now: it has one, and a time gift (1..4) only while its offer is open,
  // so one offer pays once however many videos were asked for.
  static bool IsDue(AdRequest type);
  // Grants the row of `type` with its refresh; false, granting nothing, when it is not due.
  // It neither touches the daily ad allowance nor shows a toast.
  static bool Grant(AdRequest type);
  // The reward's name as the video overlay shows it.
  static std::string Name(AdRequest type);
  // All attribute points back to free: level x 5 + 20 of them, none spent.
  static void ResetShuxing(MainData& d);
  // The stock by shop item that the shop's "refresh every item" gives (not the daily one).
  static std::vector<int32_t> ShopRefreshStock();
};

}  // namespace game
