// The identity notice: its one action opens the store platform's home page in the system browser.
#pragma once
#include "engine/ui/PanelData.hpp"
#include "game/ui/NoticePanel.hpp"

namespace game {

class IdentifoerPanel : public DialogScreen<IdentifoerPanel, engine::PanelData, NoticePanel> {
 public:
  static constexpr const char* kName = "IdentifoerPanel";

 private:
  void Init() override;
};

}  // namespace game
