// The look table of the equipment families 1..10: for each look its shape and the ramps of
// its main material and its trim, following the item's name (gold, ice, fire, bone...).
#pragma once
#include <optional>

#include "game/content/Palette.hpp"

namespace game {

// Shapes, one letter each in the table: daggers d p w v, hammers h m, axes a A x X, bows b c,
// swords s z t e, staffs k q u r, shields o h q, quiver u, armour y, helmets m w, shoes f, cloak c.
struct ItemLook {
  char shape;
  RampId main, trim;
};

class ItemLooks {
 public:
  static constexpr int kFamilies = 10;
  static int Count(int family);  // looks in the family, 0 outside 1..10
  static std::optional<ItemLook> Get(int family, int look);
};

}  // namespace game
