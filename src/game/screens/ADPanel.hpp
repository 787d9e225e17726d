// The attribute-reset dialog: asks whether to watch a video that resets every attribute point
// (with the no-ads entitlement the reset happens at once).
#pragma once
#include <memory>
#include <string>

#include "engine/ui/PanelData.hpp"
#include "game/services/AdRequest.hpp"
#include "game/ui/DialogScreen.hpp"

namespace game {

class ADPanelData : public engine::PanelData {
 public:
  std::string message;  // the question shown
};

class ADPanel : public DialogScreen<ADPanel, ADPanelData> {
 public:
  static constexpr const char* kName = "ADPanel";
  static constexpr AdRequest kAdRequest = AdRequest::AttributeReset;

  engine::Text* MessageText = nullptr;
  engine::Button* YesBtn = nullptr;
  engine::Button* ZCloseBtn = nullptr;
  engine::Button* ZClosePanel = nullptr;

  void BindControls(engine::LayoutBinder& binder) override;
  void OnClear() override;

 private:
  void Init() override;
  void Open() override;
  void Yes();
};

}  // namespace game
