// The toast: one short message over everything, closed 1.5 s after the latest request.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Routine.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/PanelData.hpp"

namespace engine {
class Text;
}

namespace game {

class TipMessageData : public engine::PanelData {
 public:
  std::string TipValue;
};

class TipMessage : public engine::Panel {
 public:
  static constexpr const char* kName = "TipMessage";
  static constexpr float kShowSeconds = 1.5f;

  engine::Text* TipText = nullptr;

  // Shows text as the toast (opens it, or restarts its timer with the new text).
  static void Show(const std::string& text);

  void BindControls(engine::LayoutBinder& binder) override;
  void OnInit(std::shared_ptr<engine::PanelData> data) override;
  void OnOpen(std::shared_ptr<engine::PanelData> data) override;
  void OnClear() override;
  std::shared_ptr<TipMessageData> data();

  engine::Routine ClosePanel(float time);

 private:
  std::shared_ptr<TipMessageData> data_;
  engine::RoutineHandle closeRoutine_;
};

}  // namespace game
