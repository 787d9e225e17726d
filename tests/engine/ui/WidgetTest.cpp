/*
 * Checks the widgets' own rules: values kept in range, the input field's length limit and labels,
 * focus, and button tints. The value tests call the widgets directly, while the focus and tint
 * tests feed pointer events to the fixture's event system and call its Input() before they look at
 * the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "support/UiFixture.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UI.hpp"

using namespace engine;

namespace {

class WidgetTest : public UiFixture {};

TEST_F(WidgetTest, SliderValueStaysInItsRange) {
  struct Case {
    float min, max, written, read;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // NaN compares false with both bounds, so a clamp made of plain comparisons could let it
  // through; here it must read as the minimum.
  const Case cases[] = {{0, 1, 0.25f, 0.25f}, {0, 1, -1, 0}, {0, 1, 2, 1}, {0, 1, nan, 0},
                        {0, 1, inf, 1},       {10, 20, 0, 10}, {10, 20, 15, 15}};
  auto* slider = UI::NewObject("Bar")->AddComponent<Slider>();
  for (auto& c : cases) {
    // One slider serves all cases, so the range is set before the value is written: 0 written to a
    // range of 10 to 20 reads 10.
    slider->minValue = c.min;
    slider->maxValue = c.max;
    slider->value = c.written;
    EXPECT_EQ(static_cast<float>(slider->value), c.read) << c.written;
    EXPECT_GE(slider->normalizedValue(), 0.f);
    EXPECT_LE(slider->normalizedValue(), 1.f);
  }
}

TEST_F(WidgetTest, ImageFillIsDrawnWithinZeroToOne) {
  auto* image = UI::NewObject("Mask")->AddComponent<Image>();
  const float cases[][2] = {{0.3f, 0.3f}, {-2, 0}, {1.5f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (auto& c : cases) {
    image->fillAmount = c[0];
    EXPECT_EQ(image->fill(), c[1]);
  }
}

TEST_F(WidgetTest, InputFieldLimitCountsCharactersAndShowsItsLabels) {
  std::string error;
  auto layout = Layout::Read("CellList", error);
  GameObject* cell = Layout::Instantiate(*Layout::FindNode(*layout, "Code"), &Canvas::Root().transform());
  ASSERT_NE(cell, nullptr);
  auto* input = cell->GetComponent<InputField>();
  LayoutBinder bind("CellList", *cell);
  auto* shown = bind.Get<Text>("Text");
  auto* hint = bind.Get<Text>("Placeholder");
  int changes = 0;
  input->onValueChanged.AddListener([&] { ++changes; });

  // The limit is four characters, not bytes: the fifth, B, is cut although the three Chinese
  // characters alone take nine bytes in UTF-8.
  input->SetText("礼包码AB");
  EXPECT_EQ(input->text, "礼包码A");
  EXPECT_EQ(shown->text, "礼包码A");
  EXPECT_FALSE(hint->gameObject().activeSelf());
  input->Append("Z");
  EXPECT_EQ(input->text, "礼包码A");
  input->Backspace();
  input->Backspace();
  EXPECT_EQ(input->text, "礼包");
  // SetText counts once and the two Backspaces once each; the Append at the limit changes nothing
  // and must not notify.
  EXPECT_EQ(changes, 3);
  input->SetText("");
  EXPECT_TRUE(hint->gameObject().activeSelf());
  EXPECT_EQ(hint->text, "输入");
}

TEST_F(WidgetTest, TypingGoesToTheFocusedField) {
  std::string error;
  auto layout = Layout::Read("CellList", error);
  GameObject* cell = Layout::Instantiate(*Layout::FindNode(*layout, "Code"), &Canvas::Root().transform());
  auto* input = cell->GetComponent<InputField>();
  // The field catches the pointer through its label.
  LayoutBinder("CellList", *cell).Get<Text>("Text")->raycastTarget = true;
  // Nothing has the focus yet, so this text must be dropped.
  events.TypeText("x");
  EXPECT_EQ(input->text, "");
  events.PointerDown(540, 960);
  events.PointerUp(540, 960);
  events.Input();
  EXPECT_TRUE(input->focused());
  events.TypeText("ab");
  events.Backspace();
  EXPECT_EQ(input->text, "a");
  // A press away from the field is enough to take the focus; no release is sent.
  events.PointerDown(0, 0);
  events.Input();
  EXPECT_FALSE(input->focused());
  events.TypeText("c");
  EXPECT_EQ(input->text, "a");
}

TEST_F(WidgetTest, ButtonTintShowsPressAndDisabledStates) {
  GameObject* go = UI::NewObject("Btn", &Canvas::Root().transform());
  go->AddComponent<Image>();
  auto* button = go->AddComponent<Button>();
  EXPECT_EQ(button->tint(), button->normalColor);
  events.PointerDown(540, 960);
  events.Input();
  EXPECT_EQ(button->tint(), button->pressedColor);
  events.PointerUp(540, 960);
  events.Input();
  // The release has been handled by now, so the tint can only come from the disabled state, which
  // shows without another Input().
  button->interactable = false;
  EXPECT_EQ(button->tint(), button->disabledColor);
}

}  // namespace
