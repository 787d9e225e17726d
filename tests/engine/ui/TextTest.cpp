/*
 * Checks that a label keeps its text as written, while colour tags are split into coloured runs
 * only for drawing. The parser is tested directly with a base colour, and a label with rich text
 * off must give its raw text as a single run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/UiFixture.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RichText.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UI.hpp"

using namespace engine;

namespace {

constexpr Color kBase = Color::white();
const Color kGreen = Color::Hex(0x65DB8C);
const Color kRed = Color::Hex(0xDB6764);

class TextTest : public UiFixture {};

TEST_F(TextTest, TextReadsBackExactlyAsWritten) {
  auto* label = UI::NewObject("Label")->AddComponent<Text>();
  // Broken markup must survive too. The empty string comes last, on a label that already holds
  // text, so clearing it is covered as well.
  const std::string texts[] = {"<color=#65DB8C>可领取</color>", "套装效果\n<color=#FFFFFF>攻击+20%</color>",
                               "<color=#65DB8C> ", "</color><b>", ""};
  for (auto& t : texts) {
    label->text = t;
    EXPECT_EQ(label->text, t);
  }
}

TEST_F(TextTest, RichTextRuns) {
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  // A closing tag returns to the enclosing colour, so d is green again after the red c. Malformed
  // or unmatched tags stay as literal text, and neighbours of equal colour join: white a and white
  // b give one run. Eight digits carry alpha, 0x80 being 128 of 255.
  const Case cases[] = {
      {"plain", {{"plain", kBase}}},
      {"", {}},
      {"攻速:10<color=#65DB8C>+5</color>", {{"攻速:10", kBase}, {"+5", kGreen}}},
      {"a<color=#65DB8C>b<color=#DB6764>c</color>d</color>e", {{"a", kBase}, {"b", kGreen}, {"c", kRed}, {"d", kGreen}, {"e", kBase}}},
      {"<color=#65DB8C80>half</color>", {{"half", Color::Hex(0x65DB8C, 128 / 255.f)}}},
      {"<color=#65DB8C>open to the end", {{"open to the end", kGreen}}},
      {"a</color>b", {{"a</color>b", kBase}}},
      {"<color=red>x</color>", {{"<color=red>x</color>", kBase}}},
      {"<color=#65DB8C", {{"<color=#65DB8C", kBase}}},
      {"one\n<color=#65DB8C>two\nthree</color>", {{"one\n", kBase}, {"two\nthree", kGreen}}},
      {"<color=#FFFFFF>a</color>b", {{"ab", kBase}}},
      {"<color=#65DB8C></color>x", {{"x", kBase}}},
  };
  for (auto& c : cases) {
    auto runs = RichText::Parse(c.text, kBase);
    // Stops the test on a mismatch, so that the loop cannot index past the shorter list.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text;
      EXPECT_EQ(runs[i].color, c.runs[i].color) << c.text;
    }
  }
  EXPECT_EQ(RichText::Strip("<color=#65DB8C>可领取</color>!"), "可领取!");
}

TEST_F(TextTest, RichTextOffDrawsTheTagsAsWritten) {
  auto* label = UI::NewObject("Label")->AddComponent<Text>();
  label->text = "<color=#65DB8C>x</color>";
  label->color = kRed;
  label->richText = false;
  ASSERT_EQ(label->Runs().size(), 1u);
  EXPECT_EQ(label->Runs()[0].text, label->text);
  EXPECT_EQ(label->Runs()[0].color, kRed);
}

}  // namespace
