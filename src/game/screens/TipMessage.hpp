// The toast: one short message over everything, closed 1.5 s after the latest request.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Routine.hpp"
#include "engine/ui/PanelData.hpp"
#include "game/ui/OverlayLayers.hpp"
#include "game/ui/RecordScreen.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class TipMessageData : public engine::PanelData {
 public:
  std::string TipValue;
};

class TipMessage : public RecordScreen<TipMessageData> {
 public:
  static constexpr const char* kName = "TipMessage";
  static constexpr float kShowSeconds = 1.5f;

  engine::Text* TipText = nullptr;
  engine::Image* TipBg = nullptr;  // the band that moves clear of open dialogs

  // Shows text as the toast (opens it, or restarts its timer with the new text).
  static void Show(const std::string& text);

  void BindControls(engine::LayoutBinder& binder) override;
  void OnClear() override;
  int OverlayLayer() const override { return OverlayLayers::kToast; }
  void OnRaised() override { Place(); }
  // Dialogs change what they show while the toast is up (a confirmation, a new button).
  void Update() override { Place(); }

  engine::Routine ClosePanel(float time);

  // Moves the band to the free place nearest the layout's that covers nothing the dialogs drawn
  // under the toast show, else none of their controls and labels, else keeps the layout's place.
  void Place();

 private:
  void Init() override;
  void Open() override;

  float layoutHeight_ = 0;
  engine::RoutineHandle closeRoutine_;
};

}  // namespace game
