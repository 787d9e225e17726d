/*
 * Follows layouts from their JSON to live UI objects. LayoutExpand first resolves "extends" and
 * "repeat" into plain nodes, Layout then builds objects from those under a parent, and
 * LayoutBinder finds controls in the result by path. Expansion hands its error back in a string,
 * while Layout::Instantiate and Layout::Load return null and write to the log. A refused layout
 * must leave no child under the canvas root, which several tests check last.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/UiFixture.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/LayoutExpand.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

using namespace engine;
using json = nlohmann::json;

namespace {

class LayoutTest : public UiFixture {
 protected:
  // Parent of what the tests build, so a child count of 0 here shows that a failed build left
  // nothing behind.
  Transform& root() { return Canvas::Root().transform(); }
};

TEST_F(LayoutTest, CellsClonedFromAPrototypeCarryEveryWidgetSetting) {
  std::string error;
  auto layout = Layout::Read("CellList", error);
  ASSERT_TRUE(layout) << error;
  const json* cell = Layout::FindNode(*layout, "Cell");
  ASSERT_NE(cell, nullptr);
  // Both cells come from the same JSON node. The checks on the first show that the settings
  // arrive, the last check that the two share no state.
  GameObject* a = Layout::Instantiate(*cell, &root());
  GameObject* b = Layout::Instantiate(*cell, &root());
  ASSERT_TRUE(a && b);
  auto* image = a->GetComponent<Image>();
  EXPECT_EQ(image->fillAmount, 0.5f);
  EXPECT_EQ(image->fillMethod, Image::FillMethod::Horizontal);
  EXPECT_FALSE(a->GetComponent<Button>()->interactable);
  EXPECT_EQ(a->transform().localScale, (Vector3{2, 1, 1}));
  EXPECT_EQ(a->transform().localEulerZ, 90);

  // The binder starts at this one cell, so "Name" can't resolve to the text of its twin.
  auto* name = LayoutBinder("CellList", *a).Get<Text>("Name");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text, "a\nb");
  EXPECT_EQ(name->fontSize, 24);
  EXPECT_EQ(name->alignment, TextAnchor::UpperLeft);
  EXPECT_FALSE(name->richText);
  // The alpha is a byte divided by 255, and writing it as the same division lets the colours be
  // compared exactly.
  EXPECT_EQ(name->color, Color::Hex(0xFF0000, 128 / 255.f));

  name->text = "changed";
  EXPECT_EQ(LayoutBinder("CellList", *b).Get<Text>("Name")->text, "a\nb");
}

TEST_F(LayoutTest, SliderFillAndHiddenNodes) {
  GameObject* probe = Layout::Load("ProbePanel", &root());
  ASSERT_NE(probe, nullptr);
  LayoutBinder bind("ProbePanel", *probe);
  auto* bar = bind.Get<Slider>("Bar");
  auto* fill = AddRect(bind.Object("Bar/Fill"));
  ASSERT_TRUE(bind.ok());
  // The bar is 600 wide when full: 150 stands for a value of 0.25, and 0.5 must give 300. No frame
  // is stepped after the change, so the new size has to be there at once.
  EXPECT_NEAR(fill->size().x, 150, 1e-3f);
  bar->value = 0.5f;
  EXPECT_NEAR(fill->size().x, 300, 1e-3f);
  // The left edge of the fill stays at -300, half the full width left of the centre, so the bar
  // grows to the right and not from its middle.
  EXPECT_NEAR(fill->rect().min().x + fill->localPosition.x, -300, 1e-3f);
  // A hidden node is still built and can be found by the binder; it is just not active.
  EXPECT_FALSE(bind.Object("Hidden")->activeSelf());
}

TEST_F(LayoutTest, MalformedNodesAreReportedWithTheirPathAndLeaveNothing) {
  struct Case {
    const char* node;
    const char* reason;
  };
  // Errors name the path from the outermost node, such as A/B for a bad child. In those cases A
  // itself is well formed, yet it must not survive its child's failure.
  const Case cases[] = {
      {R"({"rect": {}})", "a node needs a \"name\""},
      {R"({"name": 5})", "bad value for \"name\""},
      {R"({"name": "A", "children": [{"name": "B", "rect": {"pos": "up"}}]})", "A/B: \"pos\" must be [x, y]"},
      {R"({"name": "A", "scale": [1]})", "A: \"scale\" must be [x, y]"},
      {R"({"name": "A", "image": {"color": "red"}})", "A: \"color\" must be #RRGGBB or #RRGGBBAA"},
      {R"({"name": "A", "text": {"align": "middle"}})", "A: unknown align"},
      {R"({"name": "A", "children": {"name": "B"}})", "A: \"children\" must be a list"},
      {R"({"name": "A", "buton": {}})", "unknown key \"buton\""},
      {R"({"name": "A", "children": [{"name": "B", "text": {"size": "big"}}]})", "A/B: bad value for \"size\""},
      {R"([1, 2])", "expected an object"},
  };
  for (auto& c : cases) {
    // Without this, a message from an earlier case could satisfy the check of a later one.
    Log::Clear();
    EXPECT_EQ(Layout::Instantiate(json::parse(c.node), &root()), nullptr) << c.node;
    EXPECT_TRUE(Log::Contains(c.reason)) << c.node << " -> " << (Log::Lines().empty() ? "" : Log::Lines().back());
  }
  EXPECT_EQ(root().childCount(), 0);
}

TEST_F(LayoutTest, LoadReportsTheFileAndTheBadNode) {
  EXPECT_EQ(Layout::Load("TypoPanel", &root()), nullptr);
  EXPECT_TRUE(Log::Contains("layout TypoPanel: "));
  // The path starts with the name of the root node inside the file, Typo, which differs from the
  // layout's name, TypoPanel. The message needs both to lead to the right line.
  EXPECT_TRUE(Log::Contains("ui/TypoPanel.json: Typo/Label text: unknown key \"colour\""));
  EXPECT_EQ(root().childCount(), 0);
}

TEST_F(LayoutTest, RepeatedCellsAreNumberedInOrderAtTheirGridPlaces) {
  GameObject* panel = Layout::Load("GridPanel", &root());
  ASSERT_NE(panel, nullptr);
  LayoutBinder bind("GridPanel", *panel);
  Transform& grid = bind.Object("Grid")->transform();
  ASSERT_EQ(grid.childCount(), 5);
  // Two columns filled row by row, with 100 between columns and -80 between rows. Cell index 4 is
  // column 0 of row 2: x = -100, y = 50 - 2 * 80 = -110.
  const Vector2 places[] = {{-100, 50}, {0, 50}, {-100, -30}, {0, -30}, {-100, -110}};
  for (int i = 0; i < 5; ++i) {
    GameObject& cell = grid.children()[i]->gameObject();
    // These cells count from 1, and the number must reach the cell's name, its sprite, the child's
    // name and the child's text.
    std::string number = std::to_string(i + 1);
    EXPECT_EQ(cell.name, "Cell" + number);
    auto* rt = dynamic_cast<RectTransform*>(&cell.transform());
    EXPECT_EQ(rt->anchoredPosition(), places[i]) << cell.name;
    EXPECT_EQ(rt->sizeDelta, (Vector2{90, 90}));
    EXPECT_EQ(cell.GetComponent<Image>()->sprite, "icon_" + number);
    EXPECT_EQ(LayoutBinder("GridPanel", cell).Get<Text>("Label" + number)->text, "No. " + number);
  }
  // The override of Cell4 changes its colour and appends a child after the template's.
  Transform& fourth = *grid.children()[3];
  EXPECT_EQ(fourth.gameObject().GetComponent<Image>()->color, Color::Hex(0x808080));
  // The override gives a colour but the sprite still follows the cell's number, so the two are
  // merged and the template is not replaced.
  EXPECT_EQ(fourth.gameObject().GetComponent<Image>()->sprite, "icon_4");
  ASSERT_EQ(fourth.childCount(), 2);
  EXPECT_EQ(fourth.children()[1]->gameObject().name, "Mark");
  // The neighbouring cell keeps its white image and single child: an override must not leak into
  // the template that the other cells share.
  EXPECT_EQ(grid.children()[2]->gameObject().GetComponent<Image>()->color, Color::white());
  EXPECT_EQ(grid.children()[2]->childCount(), 1);
}

TEST_F(LayoutTest, ExtendingASkeletonMergesItWithTheNodeWinningAndKeepsSiblingOrder) {
  GameObject* panel = Layout::Load("GridPanel", &root());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->name, "GridPanel");
  EXPECT_EQ(dynamic_cast<RectTransform&>(panel->transform()).anchorMax, (Vector2{1, 1}));
  Transform& top = panel->transform();
  ASSERT_EQ(top.childCount(), 2);
  // Sibling order is drawing order. If the backdrop came after the frame, it would draw over it
  // and its button would take the presses meant for the frame.
  EXPECT_EQ(top.children()[0]->gameObject().name, "Backdrop");
  EXPECT_NE(top.children()[0]->gameObject().GetComponent<Button>(), nullptr);
  GameObject& frame = top.children()[1]->gameObject();
  EXPECT_EQ(dynamic_cast<RectTransform&>(frame.transform()).sizeDelta, (Vector2{900, 700}));
  EXPECT_EQ(frame.GetComponent<Image>()->sprite, "ui/panel");
  ASSERT_EQ(frame.transform().childCount(), 2);
  auto& close = dynamic_cast<RectTransform&>(*frame.transform().children()[0]);
  // The skeleton's close button keeps its place and the panel's own Grid follows it.
  EXPECT_EQ(close.gameObject().name, "CloseBtn");
  EXPECT_EQ(close.anchoredPosition(), (Vector2{410, 310}));
  EXPECT_EQ(close.sizeDelta, (Vector2{76, 76}));
  EXPECT_EQ(frame.transform().children()[1]->gameObject().name, "Grid");
}

TEST_F(LayoutTest, BadRepeatsAndExtendsNameTheNode) {
  struct Case {
    const char* node;
    const char* reason;
  };
  // Cells count from 0 by default, so with a count of 2 only "0" and "1" exist and an entry for
  // "2" is an error. A count of 4000000000 doesn't fit a signed 32-bit int and must be refused by
  // the range check, not wrap to a negative number. The Loop case must end with an error instead
  // of expanding itself forever.
  const Case cases[] = {
      {R"({"name": "A", "children": [{"name": "{}", "repeat": {"count": 0}}]})", "A/{}: \"repeat\" count must be"},
      {R"({"name": "A", "children": [{"name": "{}", "repeat": {"count": 4000000000}}]})",
       "A/{}: \"repeat\" count must be a whole number from 1 to 10000"},
      {R"({"name": "A", "children": [{"name": "{}", "repeat": {"columns": 2}}]})", "A/{}: \"repeat\" needs a count"},
      {R"({"name": "A", "children": [{"name": "{}", "repeat": {"count": 2, "step": [1]}}]})", "A/{}: \"repeat\" step"},
      {R"({"name": "A", "children": [{"name": "B", "repeat": {"count": 2}}]})", "A/B: a repeated node's name needs {}"},
      {R"({"name": "A", "children": [{"name": "{}", "repeat": {"count": 2, "cells": {"2": {}}}}]})",
       "A/{}: \"repeat\" cells names no cell: \"2\""},
      {R"({"name": "A", "children": [{"name": "{}", "repeat": {"count": 2, "colums": 1}}]})",
       "A/{}: unknown key \"colums\" in \"repeat\""},
      {R"({"name": "A", "repeat": {"count": 2}})", "A: \"repeat\" belongs on a child"},
      {R"({"name": "A", "children": [{"name": "B", "extends": "Missing"}]})", "A/B: cannot read skeleton Missing"},
      {R"({"name": "A", "extends": "../ui/CellList"})", "A: \"extends\" must be a skeleton's name"},
      {R"({"name": "A", "extends": "Loop"})", "skeleton Loop extends itself"},
  };
  for (auto& c : cases) {
    std::string error;
    // Expansion works on JSON alone and builds no objects, so the reason is read from the error
    // string and not from the log.
    EXPECT_FALSE(LayoutExpand::Expand(json::parse(c.node), error)) << c.node;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.node << " -> " << error;
  }
  // The same mistake through Load: expansion runs as part of loading, and its message gains the
  // path of the file.
  EXPECT_EQ(Layout::Load("BadRepeatPanel", &root()), nullptr);
  EXPECT_TRUE(Log::Contains("ui/BadRepeatPanel.json: BadRepeat/Grid/{}: \"repeat\" count must be"));
  EXPECT_EQ(root().childCount(), 0);
}

TEST_F(LayoutTest, MistakesInALayoutAreRefusedWithTheLayoutAndTheNode) {
  struct Case {
    const char* layout;
    const char* reason;
  };
  // Each reason holds the file, the path of the node and the mistake, so an author can find the
  // node even when the layout is built on a skeleton.
  const Case cases[] = {
      // A misspelt override would keep the skeleton's frame and add a second one.
      {"MisspeltOverridePanel", "ui/MisspeltOverridePanel.json: Misspelt/Fram: changes no node of skeleton TestFrame"},
      // Paths find the first of a name: the second row could never be reached.
      {"TwinPanel", "ui/TwinPanel.json: Twin/List: two children named \"Row\""},
      // Twin overrides would merge into the skeleton's button, the second winning.
      {"TwinOverridePanel", "ui/TwinOverridePanel.json: TwinOverride/Frame: two children named \"CloseBtn\""},
      {"RootTypoPanel", "ui/RootTypoPanel.json: RootTypo: unknown key \"colour\""},
  };
  for (auto& c : cases) {
    Log::Clear();
    EXPECT_EQ(Layout::Load(c.layout, &root()), nullptr) << c.layout;
    EXPECT_TRUE(Log::Contains(std::string("layout ") + c.layout + ": ")) << c.layout;
    EXPECT_TRUE(Log::Contains(c.reason)) << c.layout << " -> " << (Log::Lines().empty() ? "" : Log::Lines().back());
  }
  EXPECT_EQ(root().childCount(), 0);
}

TEST_F(LayoutTest, NewNodesAreMarkedAndOverridesMustNameANodeOfTheBase) {
  struct Case {
    const char* node;
    const char* reason;
  };
  // A child whose name the base has is an override, and a child whose name it lacks must be marked
  // "new"; either mismatch is an error. "Closebtn" fails against CloseBtn, so names match by exact
  // case. An override inside a repeat is reported under its cell's number, as in A/1/Labl, and not
  // under {}.
  const Case cases[] = {
      {R"({"name": "A", "extends": "TestFrame", "children": [{"name": "Frame", "new": true}]})",
       "A/Frame: marked \"new\", but skeleton TestFrame has a node of that name"},
      {R"({"name": "A", "extends": "TestFrame", "children": [{"name": "Frame", "children": [{"name": "Closebtn"}]}]})",
       "A/Frame/Closebtn: changes no node of skeleton TestFrame"},
      {R"({"name": "A", "children": [{"name": "B", "new": true}]})", "A/B: \"new\" marks a node added to a skeleton"},
      {R"({"name": "A", "children": [{"name": "{}", "children": [{"name": "Label"}],
                                      "repeat": {"count": 2, "cells": {"1": {"children": [{"name": "Labl"}]}}}}]})",
       "A/1/Labl: changes no node of cell 1"},
      {R"({"name": "A", "children": [{"name": "{}", "repeat": {"count": 2, "page": 0}}]})",
       "A/{}: \"repeat\" page must be a whole number from 1"},
  };
  for (auto& c : cases) {
    std::string error;
    EXPECT_FALSE(LayoutExpand::Expand(json::parse(c.node), error)) << c.node;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.node << " -> " << error;
  }
}

// Twins among a node's own children would merge into the base's node one after the other, the
// last one winning, so each is refused before anything is merged.
TEST_F(LayoutTest, TwinsAmongTheChildrenThatChangeABaseAreRefused) {
  struct Case {
    const char* node;
    const char* reason;
  };
  // In the third case the second Hint has no "new" mark and the skeleton has no such node, yet the
  // error must be about the twins: that check comes before the one for overrides that change
  // nothing.
  const Case cases[] = {
      {R"({"name": "A", "extends": "TestFrame", "children": [{"name": "Frame", "rect": {"size": [900, 700]}},
                                                            {"name": "Frame", "rect": {"size": [400, 300]}}]})",
       "A: two children named \"Frame\""},
      {R"({"name": "A", "extends": "TestFrame", "children": [{"name": "Frame", "children": [
           {"name": "CloseBtn", "rect": {"pos": [1, 1]}}, {"name": "CloseBtn", "rect": {"pos": [2, 2]}}]}]})",
       "A/Frame: two children named \"CloseBtn\""},
      {R"({"name": "A", "extends": "TestFrame", "children": [{"name": "Hint", "new": true, "text": {"text": "a"}},
                                                            {"name": "Hint", "text": {"text": "b"}}]})",
       "A: two children named \"Hint\""},
      {R"({"name": "A", "extends": "TestFrame", "children": [{"name": "Hint", "new": true},
                                                            {"name": "Hint", "new": true}]})",
       "A: two children named \"Hint\""},
      {R"({"name": "A", "children": [{"name": "{}", "children": [{"name": "Label"}],
           "repeat": {"count": 2, "cells": {"1": {"children": [{"name": "Label"}, {"name": "Label"}]}}}}]})",
       "A/1: two children named \"Label\""},
  };
  for (auto& c : cases) {
    std::string error;
    EXPECT_FALSE(LayoutExpand::Expand(json::parse(c.node), error)) << c.node;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.node << " -> " << error;
  }
}

TEST_F(LayoutTest, RepeatsWrapByPagesAndNestWithTheirOwnNumbers) {
  std::string error;
  // Five cells in two columns with four to a page. Cell 3 is column 1 of row 1, so [5 + 10, 5 -
  // 10] = [15, -5]. Cell 4 opens the second page and starts again at [5, 5].
  auto paged = LayoutExpand::Expand(json::parse(R"({"name": "A", "children": [{"name": "{}", "rect": {"pos": [5, 5]},
      "repeat": {"count": 5, "columns": 2, "page": 4, "step": [10, -10]}}]})"), error);
  ASSERT_TRUE(paged) << error;
  const json places = json::parse("[[5, 5], [15, 5], [5, -5], [15, -5], [5, 5]]");
  ASSERT_EQ((*paged)["children"].size(), 5u);
  for (int i = 0; i < 5; ++i) {
    const json& cell = (*paged)["children"][i];
    EXPECT_EQ(cell["name"], std::to_string(i));
    EXPECT_EQ(cell["rect"]["pos"], places[i]) << i;
    // A cell without an "active" key counts as active, so the first page may leave the key out.
    EXPECT_EQ(cell.value("active", true), i < 4) << i;  // later pages start hidden
  }

  // Both levels use {}. Numbering the rows must leave the braces of the inner repeat alone, or the
  // cells of Row1 would all be called Cell1.
  auto nested = LayoutExpand::Expand(json::parse(R"({"name": "A", "children": [{"name": "Row{}", "rect": {},
      "repeat": {"count": 2, "step": [0, -50]},
      "children": [{"name": "Cell{}", "image": {"sprite": "s{}"}, "repeat": {"count": 3, "step": [20, 0]}}]}]})"), error);
  ASSERT_TRUE(nested) << error;
  ASSERT_EQ((*nested)["children"].size(), 2u);
  for (int row = 0; row < 2; ++row) {
    const json& cells = (*nested)["children"][row]["children"];
    EXPECT_EQ((*nested)["children"][row]["name"], "Row" + std::to_string(row));
    ASSERT_EQ(cells.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(cells[i]["name"], "Cell" + std::to_string(i));
      EXPECT_EQ(cells[i]["image"]["sprite"], "s" + std::to_string(i));
      // The inner cells have no "rect" of their own, so their places count from 0: x = 0, 20, 40.
      EXPECT_EQ(cells[i]["rect"]["pos"], json::array({20 * i, 0}));
    }
  }
}

TEST_F(LayoutTest, AssetsComeFromTheDungeonRootVariableUnlessTestsSetARoot) {
  // An empty root takes away the one set for tests, so that the lookup falls through to the
  // environment variable.
  Assets::SetRoot({});
  const char* before = std::getenv("IDLE_DUNGEON_ROOT");
  // The value is copied before setenv runs, because the pointer from getenv may not stay valid
  // once the variable changes. The pointer itself is later only tested for null.
  std::string saved = before ? before : "";
  setenv("IDLE_DUNGEON_ROOT", "/opt/dungeon", 1);
  EXPECT_EQ(Assets::Path("ui/MainPanel.json"), "/opt/dungeon/assets/ui/MainPanel.json");
  unsetenv("IDLE_DUNGEON_ROOT");
  // With the variable gone, paths fall back to the source directory given at compile time.
  EXPECT_EQ(Assets::Path("ui/MainPanel.json"), std::string(IDLE_SOURCE_DIR) + "/assets/ui/MainPanel.json");
  // The environment belongs to the whole process, so a value that was there before is put back for
  // the tests that follow. If there was none, the variable simply stays unset.
  if (before) setenv("IDLE_DUNGEON_ROOT", saved.c_str(), 1);
}

TEST_F(LayoutTest, BinderPathsSearchDescendants) {
  GameObject* probe = Layout::Load("ProbePanel", &root());
  ASSERT_NE(probe, nullptr);
  LayoutBinder bind("ProbePanel", *probe);
  EXPECT_NE(bind.Get<Text>("Text"), nullptr);
  EXPECT_NE(bind.Get<Text>("OkBtn/Text"), nullptr);
  EXPECT_EQ(bind.Find("Backdrop/Text"), nullptr);
  // The empty step between the two slashes must match nothing; it is not skipped.
  EXPECT_EQ(bind.Find("OkBtn//Text"), nullptr);
  // Find may come back with null and record nothing, so it suits optional nodes. Get records an
  // error when the control is not there or is of another type, which is why the next lookup adds
  // exactly one.
  EXPECT_TRUE(bind.ok());
  EXPECT_EQ(bind.Get<Slider>("OkBtn"), nullptr);
  ASSERT_EQ(bind.errors().size(), 1u);
  EXPECT_EQ(bind.errors()[0], "layout ProbePanel: control OkBtn has no Slider");
}

}  // namespace
