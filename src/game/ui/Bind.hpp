// Binds a screen's controls whose field and node share a name, each name written once:
//   BIND(binder, YesBtn, NoBtn);               // "YesBtn", "NoBtn"
//   BIND_IN(binder, "Frame", MessageText);     // "Frame/MessageText"
// A GameObject* field gets the object, any other field the widget of its type; a missing control
// is recorded by the binder exactly as a hand-written Get or Object records it.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/GameObject.hpp"
#include "engine/ui/LayoutBinder.hpp"

#define BIND(binder, ...) ::game::bind::Named(binder, "", #__VA_ARGS__, __VA_ARGS__)
#define BIND_IN(binder, group, ...) ::game::bind::Named(binder, group, #__VA_ARGS__, __VA_ARGS__)

namespace game::bind {

// Takes the next name off a stringized, comma-separated list of fields.
std::string_view NextName(std::string_view& names);
// The control's path: the name, under the group when there is one.
std::string Path(std::string_view group, std::string_view name);

template <class T>
void One(engine::LayoutBinder& binder, const std::string& path, T*& field) {
  if constexpr (std::is_same_v<T, engine::GameObject>) field = binder.Object(path);
  else field = binder.Get<T>(path);
}

// Binds the fields in the order written, so the binder reports missing controls in that order.
template <class... T>
void Named(engine::LayoutBinder& binder, std::string_view group, std::string_view names, T*&... fields) {
  (One(binder, Path(group, NextName(names)), fields), ...);
}

// Binds a row of numbered options: the buttons D1..Dn, each followed by its check mark Check_k.
template <class Button, size_t N>
void Options(engine::LayoutBinder& binder, std::array<Button*, N>& buttons, std::array<engine::GameObject*, N>& marks) {
  for (size_t k = 0; k < N; ++k) {
    buttons[k] = binder.Get<Button>("D" + std::to_string(k + 1));
    marks[k] = binder.Object("Check_" + std::to_string(k + 1));
  }
}

}  // namespace game::bind
