// A column of buttons on the rows its layout gave them: the shown buttons take the top rows, in
// order, so a hidden one leaves no gap.
#pragma once
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {
class Button;
}

namespace game {

class ButtonColumn {
 public:
  ButtonColumn() = default;
  // The buttons top to bottom, where they stand now: those places are the column's rows.
  explicit ButtonColumn(std::vector<engine::Button*> buttons);

  bool empty() const { return buttons_.empty(); }
  // Moves the shown buttons up onto the top rows.
  void CloseUp();

 private:
  std::vector<engine::Button*> buttons_;
  std::vector<engine::Vector2> rows_;
};

}  // namespace game
