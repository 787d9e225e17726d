// Base component of every screen. The PanelManager creates it on the root of the screen's layout
// and drives its steps; a screen class declares its name (also its layout's and its object's):
//   class MainPanel : public engine::Panel { public: static constexpr const char* kName = "MainPanel"; };
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/ui/PanelData.hpp"

namespace engine {

class LayoutBinder;

class Panel : public Component {
 public:
  // The steps, in slot order. Show runs after every Open; Clear drops control and data references
  // as the screen is destroyed; Init runs once per instance before its first Open.
  virtual void OnShow(std::shared_ptr<PanelData> data) { (void)data; }
  virtual void OnHide() {}
  virtual void OnClear() {}
  virtual void OnInit(std::shared_ptr<PanelData> data) { (void)data; }
  virtual void OnOpen(std::shared_ptr<PanelData> data) { (void)data; }
  virtual void OnClose() {}

  // Binds the controls the screen's code uses (its .layout.cpp); runs before OnInit. A missing
  // control fails the open.
  virtual void BindControls(LayoutBinder& binder) { (void)binder; }

  // A screen on an overlay layer above 0 stays over every screen opened after it: it is raised again
  // after each open, higher layers over lower ones, and then told so.
  virtual int OverlayLayer() const { return 0; }
  virtual void OnRaised() {}

  // Closes this screen through the PanelManager.
  void CloseSelf();
  const std::string& panelName() const { return name_; }

  // The record when it is a D, else a fresh empty D: a screen always holds a record of its class.
  template <class D>
  static std::shared_ptr<D> Adopt(const std::shared_ptr<PanelData>& data) {
    if (auto own = std::dynamic_pointer_cast<D>(data)) return own;
    return std::make_shared<D>();
  }

 private:
  friend class PanelManager;
  std::string name_;
};

}  // namespace engine
