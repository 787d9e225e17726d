// Registers the bag entry templates "UI" + item key: a slot with the item's icon, its label and
// the worn mark, built from the entry prototype assets/ui/BagEntry.json, with a `ZB`.
#pragma once

namespace game {

class BagTemplates {
 public:
  static void Install();
};

}  // namespace game
