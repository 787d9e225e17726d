// Base of a screen with its own record class D: it adopts the record on init and on every open,
// then runs the screen's step (Init, Open), and drops the record on clear. A screen without data
// of its own leaves D as the plain engine::PanelData.
//   class TipMessage : public RecordScreen<TipMessageData> { ... };
// Dialogs take it through DialogScreen; Base is the screen's family (a Screen).
#pragma once
#include <memory>

#include "engine/ui/PanelData.hpp"
#include "game/ui/Screen.hpp"

namespace game {

template <class D = engine::PanelData, class Base = Screen>
class RecordScreen : public Base {
 public:
  void OnInit(std::shared_ptr<engine::PanelData> data) override {
    data_ = Base::template Adopt<D>(data);
    this->Init();
  }
  void OnOpen(std::shared_ptr<engine::PanelData> data) override {
    data_ = Base::template Adopt<D>(data);
    this->Open();
  }
  void OnClear() override { data_.reset(); }
  // The record, a fresh one once it has been dropped.
  std::shared_ptr<D> data() {
    if (!data_) data_ = std::make_shared<D>();
    return data_;
  }

 protected:
  std::shared_ptr<D> data_;
};

}  // namespace game
