/*
 * Edits UTF-8 text by whole code points and copies it to the labels. Append and Backspace both go
 * through SetText, which cuts, stores, refreshes and only then raises onValueChanged.
 */
#include "engine/ui/InputField.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The text cut after limit code points (no cut for limit <= 0).
std::string CutToLimit(std::string_view text, int limit) {
  if (limit <= 0) return std::string(text);
  int count = 0;
  for (size_t i = 0; i < text.size(); ++i)
    if (!IsContinuation(text[i]) && ++count > limit) return std::string(text.substr(0, i));
  return std::string(text);
}

Text* Label(GameObject& owner, std::string_view name) {
  auto* t = owner.transform().Find(name);
  return t ? t->gameObject().GetComponent<Text>() : nullptr;
}

}  // namespace

void InputField::SetText(std::string_view value) {
  // Cut into a copy before text changes, because Backspace passes a view into text itself.
  std::string cut = CutToLimit(value, characterLimit);
  bool changed = cut != text;
  text = std::move(cut);
  Refresh();
  if (changed) onValueChanged.Invoke();
}

void InputField::Append(std::string_view utf8) { SetText(text + std::string(utf8)); }

void InputField::Backspace() {
  if (text.empty()) return;
  // Steps back over continuation bytes to the lead byte: "aé" has 3 bytes, so end goes from 2 to 1
  // and "a" remains.
  size_t end = text.size() - 1;
  while (end > 0 && IsContinuation(text[end])) --end;
  SetText(std::string_view(text).substr(0, end));
}

void InputField::Refresh() {
  if (auto* label = Label(gameObject(), "Text")) label->text = text;
  if (auto* hint = Label(gameObject(), "Placeholder")) {
    hint->text = placeholder;
    hint->gameObject().SetActive(text.empty());
  }
}

}  // namespace engine
