// Opens and closes the screens, one instance per screen class, under "UIRoot".
//
// A screen class T derives from Panel and names itself with `static constexpr const char* kName`.
// The first Open<T> loads the layout assets/ui/<kName>.json under UIRoot, names the object kName,
// adds T, binds its controls and runs OnInit; every Open then moves it over the other screens and
// runs OnOpen and OnShow with the record, all before Open returns; screens on an overlay layer then
// go back over it, in the order of their layers. A layout that cannot be loaded or bound is logged
// and Open returns null.
#pragma once
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/PanelData.hpp"

namespace engine {

class PanelManager {
 public:
  template <class T>
  static T* Open(std::shared_ptr<PanelData> data = nullptr) {
    static_assert(std::is_base_of_v<Panel, T>, "a screen derives from Panel");
    return dynamic_cast<T*>(OpenPanel(T::kName, &Make<T>, std::move(data)));
  }
  template <class T>
  static void Close() { Close(T::kName); }
  // Runs OnClose and OnClear, then destroys the screen; a screen that is not open: nothing.
  static void Close(std::string_view name);
  template <class T>
  static T* Get() { return dynamic_cast<T*>(Get(T::kName)); }
  static Panel* Get(std::string_view name);
  static bool IsOpen(std::string_view name) { return Get(name) != nullptr; }
  static void CloseAll();
  // Why the last screen that could not be built was refused: its layout's error or its first
  // missing control.
  static const std::string& LastError();

 private:
  using Factory = Panel* (*)(GameObject&);
  template <class T>
  static Panel* Make(GameObject& object) { return object.AddComponent<T>(); }
  static Panel* OpenPanel(const char* name, Factory make, std::shared_ptr<PanelData> data);
  static Panel* Create(const char* name, Factory make);
  static void RaiseOverlays();
};

}  // namespace engine
