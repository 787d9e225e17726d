// Every layout in assets/ui loads, and every screen's layout is bound to its class, which finds its
// controls in it; the widgets' layouts are the only others.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/app/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/io/Assets.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/LayoutExpand.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/battle/HitPanel.hpp"
#include "game/battle/LevelEnd.hpp"
#include "game/battle/LevelPanel.hpp"
#include "game/screens/ADPanel.hpp"
#include "game/screens/AdVideoPanel.hpp"
#include "game/screens/AutoBtnPanel.hpp"
#include "game/screens/ChengjiuBtnPanel.hpp"
#include "game/screens/DailyBtnPanel.hpp"
#include "game/screens/DamagedSavePanel.hpp"
#include "game/screens/DialogBox.hpp"
#include "game/screens/FiveStartPanel.hpp"
#include "game/screens/GiftBtnPanel.hpp"
#include "game/screens/IdentifoerPanel.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/screens/MapBtnPanel.hpp"
#include "game/screens/MjBtnPanel.hpp"
#include "game/screens/MoTaPanel.hpp"
#include "game/screens/OffLineBtnPanel.hpp"
#include "game/screens/PetsBtnPanel.hpp"
#include "game/screens/SetBtnPanel.hpp"
#include "game/screens/ShiMingPanel.hpp"
#include "game/screens/ShopMessage.hpp"
#include "game/screens/SkillMessage.hpp"
#include "game/screens/StartPanel.hpp"
#include "game/screens/TempBagBtnPanel.hpp"
#include "game/screens/TimeBtnPanel.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/screens/TujianPanel.hpp"
#include "game/screens/UserBtnPanel.hpp"
#include "game/screens/WeaponPanel.hpp"
#include "game/screens/WheelBtnPanel.hpp"
#include "game/screens/YaoshuiMessage.hpp"
#include "game/screens/YiShouBtnPanel.hpp"
#include "game/screens/ZhuangbeiMessage.hpp"
#include "game/screens/ZhufuBtnPanel.hpp"

namespace {

using Binder = std::function<engine::Panel*(engine::GameObject&)>;

// Checks the layout files against the code that uses them, reading both from the source tree. One
// test pairs each file with a screen class by name and lets the class bind its controls. Another
// compares the texts written in a skeleton with what the layouts extending it show once loaded,
// using the small JSON helpers to walk both trees by node names. The last one builds the example
// dialog from the code map and measures where its parts land.
template <class T>
std::pair<const std::string, Binder> Screen() {
  // The lambda hides the screen's type behind one signature, so that different classes fit in the
  // same map. It adds the class to a root that has already been loaded, and the key comes from the
  // class's own kName.
  return {T::kName, [](engine::GameObject& root) -> engine::Panel* { return root.AddComponent<T>(); }};
}

TEST(LayoutsTest, EveryLayoutLoadsAndItsScreenBindsEveryControl) {
  engine::Engine engine;
  engine::Assets::SetRoot(IDLE_SOURCE_DIR "/assets");
  engine::GameObject* canvas = engine::Canvas::CreateRoot();
  const std::map<std::string, Binder> screens = {Screen<game::StartPanel>(), Screen<game::MainPanel>(),
                                                 Screen<game::TipMessage>(), Screen<game::DialogBox>(),
                                                 Screen<game::WeaponPanel>(), Screen<game::SkillMessage>(),
                                                 Screen<game::YaoshuiMessage>(), Screen<game::ZhufuBtnPanel>(),
                                                 Screen<game::AdVideoPanel>(), Screen<game::ADPanel>(),
                                                 Screen<game::LevelPanel>(),
                                                 Screen<game::WheelBtnPanel>(), Screen<game::DailyBtnPanel>(),
                                                 Screen<game::GiftBtnPanel>(), Screen<game::OffLineBtnPanel>(),
                                                 Screen<game::PetsBtnPanel>(), Screen<game::UserBtnPanel>(),
                                                 Screen<game::TujianPanel>(),
                                                 Screen<game::MapBtnPanel>(), Screen<game::MjBtnPanel>(),
                                                 Screen<game::YiShouBtnPanel>(), Screen<game::MoTaPanel>(),
                                                 Screen<game::ShopMessage>(), Screen<game::ChengjiuBtnPanel>(),
                                                 Screen<game::TimeBtnPanel>(), Screen<game::SetBtnPanel>(),
                                                 Screen<game::ShiMingPanel>(), Screen<game::IdentifoerPanel>(),
                                                 Screen<game::FiveStartPanel>(), Screen<game::AutoBtnPanel>(),
                                                 Screen<game::TempBagBtnPanel>(), Screen<game::ZhuangbeiMessage>(),
                                                 Screen<game::HitPanel>(), Screen<game::LevelEnd>(),
                                                 Screen<game::DamagedSavePanel>()};
  // Layouts of widgets that screens build inside themselves: no screen class of their own.
  const std::set<std::string> widgets = {"BagEntry", "JinengUsePanel", "ShopList", "SkillList", "SkillUsePanel",
                                         "ZhuangbeiList"};

  // Starts as a copy of the whole map and loses a name when its layout is found, so what is left
  // at the end are the screens without a file.
  std::map<std::string, Binder> unbound = screens;
  for (const auto& entry : std::filesystem::directory_iterator(IDLE_SOURCE_DIR "/assets/ui")) {
    if (entry.path().extension() != ".json") continue;  // skeletons/ holds parts, not layouts
    // The file name without .json is both the name the layout loads by and the key into screens:
    // ADPanel.json is looked up as ADPanel.
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    engine::GameObject* root = engine::Layout::Load(name, &canvas->transform());
    ASSERT_NE(root, nullptr);
    auto screen = screens.find(name);
    if (screen == screens.end()) {
      // For a widget, loading is all that is tested, since it has no screen class here to bind. A
      // new layout has to be added either to this set or to the map above.
      EXPECT_TRUE(widgets.count(name)) << name << " is neither a widget's layout nor bound to its screen";
      continue;
    }
    engine::LayoutBinder binder(name, *root);
    // Adds the screen to the loaded root and only binds it. The binder gathers its errors instead
    // of stopping, and the first one is put in the failure message.
    screen->second(*root)->BindControls(binder);
    EXPECT_TRUE(binder.ok()) << (binder.errors().empty() ? "" : binder.errors().front());
    unbound.erase(name);
  }
  // ADD_FAILURE does not end the test, so every screen left over is named in one run.
  for (const auto& [name, bind] : unbound) ADD_FAILURE() << name << " has no layout";
  // The asset root is set through a static call and is not tied to the local engine object, so it
  // is emptied for the tests that run afterwards.
  engine::Assets::SetRoot({});
}

using json = nlohmann::json;

// parse throws if the file cannot be opened or is not valid JSON, so a bad file ends the test
// instead of passing as an empty layout.
json ReadJson(const std::filesystem::path& file) { return json::parse(std::ifstream(file)); }

// The static empty array lets a node without children be returned by reference too. Otherwise the
// reference points into the node, which must outlive its use.
const json& Children(const json& node) {
  static const json none = json::array();
  auto children = node.find("children");
  return children != node.end() ? *children : none;
}

// Each text a skeleton shows, by its path of names below the skeleton's root ("/Frame/Title").
void Texts(const json& node, const std::string& path, std::map<std::string, std::string>& out) {
  for (const json& child : Children(node)) {
    std::string here = path + "/" + child.value("name", "");
    // Nodes without a text, or with an empty one, are left out, but their children are still
    // visited.
    if (std::string text = child.value("text", json::object()).value("text", ""); !text.empty()) out[here] = text;
    Texts(child, here, out);
  }
}

// Takes one name off the path per call. For "/Frame/Title", end is 6, the name is "Frame" and the
// call goes on with "/Title"; an empty path is the node itself. The first child with a matching
// name is followed and no other is tried. The result points into the given tree, or is null where
// a name is not found.
const json* At(const json& node, const std::string& path) {
  if (path.empty()) return &node;
  size_t end = path.find('/', 1);
  std::string name = path.substr(1, end == std::string::npos ? std::string::npos : end - 1);
  for (const json& child : Children(node))
    if (child.value("name", "") == name) return At(child, end == std::string::npos ? "" : path.substr(end));
  return nullptr;
}

// Calls found for every node of a layout file that extends a skeleton, with the node as it loads.
void Extending(const json& file, const json& loaded, const std::function<void(const std::string&, const json&)>& found) {
  if (file.contains("extends")) found(file["extends"], loaded);
  // Walks the file's own children and finds each one's loaded counterpart by name, because the
  // loaded tree may also hold nodes that came from a skeleton. Those are not visited, and a child
  // with no counterpart is passed over.
  for (const json& child : Children(file))
    if (const json* built = At(loaded, "/" + child.value("name", ""))) Extending(child, *built, found);
}

TEST(LayoutsTest, SkeletonsShowOnlyTextsEveryScreenOnThemShows) {
  engine::Engine engine;
  engine::Assets::SetRoot(IDLE_SOURCE_DIR "/assets");
  const std::filesystem::path ui = IDLE_SOURCE_DIR "/assets/ui";
  int extending = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ui)) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    std::string error;
    auto loaded = engine::Layout::Read(name, error);
    ASSERT_TRUE(loaded) << error;
    // The file as written tells which nodes extend a skeleton, and the loaded form tells what they
    // show in the end. Both are needed, so the two trees are walked side by side.
    Extending(ReadJson(entry.path()), *loaded, [&](const std::string& skeleton, const json& node) {
      ++extending;
      std::map<std::string, std::string> texts;
      Texts(ReadJson(ui / "skeletons" / (skeleton + ".json")), "", texts);
      for (const auto& [path, text] : texts) {
        // The skeleton's paths start below its root, so they can be looked up directly from the
        // node that extends it.
        const json* shown = At(node, path);
        ASSERT_NE(shown, nullptr) << name << path;
        EXPECT_EQ(shown->value("text", json::object()).value("text", ""), text)
            << name << " changes " << skeleton << path << ": the text is not every screen's, so it is the screen's own";
      }
    });
  }
  // Without a count, the test would also pass if the walk found no extending node and so compared
  // nothing.
  EXPECT_GT(extending, 20);
  engine::Assets::SetRoot({});
}


// The dialog the code map shows as an example, taken from the map itself, as a new screen would copy it.
json MapsExampleDialog() {
  std::ifstream map(IDLE_SOURCE_DIR "/docs/ARCHITECTURE.md");
  std::string line, block;
  bool in = false;
  // Reads the map line by line, gathering the lines between a ```json fence and its closing fence.
  // The first block that extends Window is returned and earlier ones are dropped. The search is
  // for the exact text, one space after the colon included.
  while (std::getline(map, line)) {
    if (!in) {
      in = line == "```json";
      continue;
    }
    if (line == "```") {
      if (block.find("\"extends\": \"Window\"") != std::string::npos) return json::parse(block);
      in = false;
      block.clear();
    } else {
      block += line + "\n";
    }
  }
  // Becomes a JSON null, which the caller's is_object() check turns into a readable failure.
  return nullptr;
}

// Edges in world coordinates with y pointing up, so top is the larger of the two heights.
struct Box {
  float left, bottom, right, top;
};

Box WorldBox(engine::Transform& transform) {
  // Corner 0 is the bottom left and corner 2 the top right, which is enough for an upright box.
  // The cast to a reference throws if the node has no RectTransform.
  auto corners = dynamic_cast<engine::RectTransform&>(transform).GetWorldCorners();
  return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

TEST(LayoutsTest, TheMapsExampleDialogHasItsTitleAtTheFramesTopAndItsCloseButtonAtTheCorner) {
  engine::Engine engine;
  engine::Assets::SetRoot(IDLE_SOURCE_DIR "/assets");
  engine::GameObject* canvas = engine::Canvas::CreateRoot();
  json example = MapsExampleDialog();
  ASSERT_TRUE(example.is_object()) << "the map shows no dialog on Window";
  std::string error;
  // The example is not a file in the assets, so it is expanded and built by hand here instead of
  // being loaded by name.
  auto expanded = engine::LayoutExpand::Expand(example, error);
  ASSERT_TRUE(expanded) << error;
  engine::GameObject* root = engine::Layout::Build(*expanded, &canvas->transform(), error);
  ASSERT_NE(root, nullptr) << error;
  engine::Transform* frame = root->transform().Find("Frame");
  ASSERT_NE(frame, nullptr);
  engine::Transform* title = frame->Find("Title");
  engine::Transform* close = frame->Find("ZCloseBtn");
  ASSERT_TRUE(title && close && root->transform().Find("ZClosePanel"));
  Box f = WorldBox(*frame), t = WorldBox(*title), c = WorldBox(*close);
  // Equal sums of left and right mean equal centres: a title from 10 to 30 in a frame from 0 to 40
  // gives 40 on both sides.
  EXPECT_FLOAT_EQ(t.left + t.right, f.left + f.right) << "the title is centred";
  EXPECT_LE(t.top, f.top);
  // Allows a gap of at most one title height: with the frame's top at 100 and a title 20 high, the
  // title's top may lie from 80 to 100.
  EXPECT_GE(t.top, f.top - (t.top - t.bottom)) << "the title sits in a band along the frame's top";
  const float cx = (c.left + c.right) / 2, cy = (c.bottom + c.top) / 2;
  // The button's centre may be up to one button width to either side of the edge, so it can sit
  // inside the corner, on it or just outside.
  EXPECT_LE(std::abs(cx - f.right), c.right - c.left) << "the close button sits at the frame's right edge";
  EXPECT_LE(std::abs(cy - f.top), c.top - c.bottom) << "the close button sits at the frame's top edge";
  engine::Assets::SetRoot({});
}

}  // namespace
