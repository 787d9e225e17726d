// Base of a dialog screen with its own record class D (a RecordScreen): it registers the dialog and
// pops it in on open, and wires the close controls its layout binds with BIND_CLOSE. A screen keeps
// only its own steps (Init, Open); one without data of its own leaves D out.
//   class AutoBtnPanel : public DialogScreen<AutoBtnPanel> { ... };
// A family of screens puts its shared part between, as the third argument (a DialogScreenBase).
#pragma once
#include <memory>
#include <span>
#include <utility>
#include <string_view>
#include <vector>

#include "engine/ui/PanelData.hpp"
#include "game/ui/DialogPanel.hpp"
#include "game/ui/Bind.hpp"
#include "game/ui/RecordScreen.hpp"

// Binds the buttons as BIND does and makes each one close the screen.
#define BIND_CLOSE(binder, ...) BindClose(binder, "", #__VA_ARGS__, __VA_ARGS__)
#define BIND_CLOSE_IN(binder, group, ...) BindClose(binder, group, #__VA_ARGS__, __VA_ARGS__)

namespace game {

// The part of the base that does not depend on the record's class.
class DialogScreenBase : public DialogPanel {
 protected:
  // Whether the close controls close the screen now; a screen refuses while it must not go.
  virtual bool CanClose() const { return true; }
  // How the screen comes up on open: by default it closes the other dialogs and pops in.
  virtual void Present(const char* name) { OpenDialog(name); }

  template <class... B>
  void BindClose(engine::LayoutBinder& binder, std::string_view group, std::string_view names, B*&... buttons) {
    bind::Named(binder, group, names, buttons...);
    (closers_.push_back(buttons), ...);
  }
  void WireCloseControls();
  // Shows check mark k (1 based) of a row of options and hides the others.
  static void ShowCheckMark(std::span<engine::GameObject* const> marks, int k);

 private:
  std::vector<engine::Button*> closers_;
};

template <class Self, class D = engine::PanelData, class Base = DialogScreenBase>
class DialogScreen : public RecordScreen<D, Base> {
 public:
  void OnInit(std::shared_ptr<engine::PanelData> data) override {
    this->WireCloseControls();
    RecordScreen<D, Base>::OnInit(std::move(data));
  }
  void OnOpen(std::shared_ptr<engine::PanelData> data) override {
    this->Present(Self::kName);
    RecordScreen<D, Base>::OnOpen(std::move(data));
  }
};

}  // namespace game
