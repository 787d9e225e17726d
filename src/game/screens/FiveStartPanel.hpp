// The rating prompt, opened once when the hero reaches level 50: four or five stars pay diamonds
// and open the game's review page; fewer stars only close it.
#pragma once
#include <memory>

#include "game/ui/DialogScreen.hpp"

namespace game {

class FiveStartPanel : public DialogScreen<FiveStartPanel> {
 public:
  static constexpr const char* kName = "FiveStartPanel";

  engine::Button* S1 = nullptr;
  engine::Button* S2 = nullptr;
  engine::Button* S3 = nullptr;
  engine::Button* S4 = nullptr;
  engine::Button* S5 = nullptr;
  engine::Button* ShopCloseBtn = nullptr;
  engine::Button* ShopClosePanel = nullptr;  // the backdrop; it does not close the prompt

  void BindControls(engine::LayoutBinder& binder) override;
  // Opens the review page in the system browser.
  static void OpenUrl();

 private:
  void Init() override;
  void Rate(int diamonds);
};

}  // namespace game
