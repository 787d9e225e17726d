// The identity notice: its one action opens the store platform's home page in the system browser.
#pragma once
#include <memory>

#include "engine/ui/PanelData.hpp"
#include "game/ui/NoticePanel.hpp"

namespace game {

class IdentifoerPanelData : public engine::PanelData {};

class IdentifoerPanel : public NoticePanel {
 public:
  static constexpr const char* kName = "IdentifoerPanel";

  void OnInit(std::shared_ptr<engine::PanelData> data) override;
  void OnClear() override;

 private:
  std::shared_ptr<IdentifoerPanelData> data_;
};

}  // namespace game
