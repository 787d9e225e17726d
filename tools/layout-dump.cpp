// Prints the resolved tree of every layout in an assets folder, one line per object, so that two
// versions of the layout files can be compared for the same objects at the same places:
//   layout-dump [ASSETS_DIR]   (default: the game's own, found as the game finds them)
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/io/Assets.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

namespace {

using namespace engine;

// std::to_string prints floating-point values with six decimals, so (0.5, 1) reads
// "(0.500000,1.000000)" and equal values always give equal text.
std::string V(Vector2 v) { return "(" + std::to_string(v.x) + "," + std::to_string(v.y) + ")"; }
std::string C(Color c) {
  return "#" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

// Appends one bracketed group for each kind of widget found, in the fixed order of these checks,
// so the order of components on the object does not change the line. An object with none adds
// nothing.
std::string Widgets(const GameObject& go) {
  std::string out;
  if (auto* i = go.GetComponent<Image>())
    out += " image[" + i->sprite + " " + C(i->color) + " fill=" + std::to_string(i->fillAmount) + "/" +
           std::to_string(int(i->fillMethod)) + "/" + std::to_string(i->fillOrigin) + " ray=" +
           std::to_string(i->raycastTarget) + " aspect=" + std::to_string(i->preserveAspect) + "]";
  if (auto* t = go.GetComponent<Text>())
    out += " text[\"" + t->text + "\" " + std::to_string(t->fontSize) + " " + C(t->color) + " align=" +
           std::to_string(int(t->alignment)) + " rich=" + std::to_string(t->richText) + " wrap=" +
           std::to_string(t->wrap) + " ray=" + std::to_string(t->raycastTarget) + "]";
  if (auto* b = go.GetComponent<Button>()) out += " button[" + std::to_string(b->interactable) + "]";
  if (auto* s = go.GetComponent<Slider>())
    out += " slider[" + std::to_string(s->minValue) + " " + std::to_string(s->maxValue) + " " +
           std::to_string(float(s->value)) + "]";
  if (auto* f = go.GetComponent<InputField>())
    out += " input[\"" + f->text + "\" \"" + f->placeholder + "\" " + std::to_string(f->characterLimit) + "]";
  return out;
}

// Walks the tree depth first, a parent before its children, and builds each path from names:
// "hub", then "hub/Panel". Siblings with the same name share a path and are told apart only by
// their order.
void Dump(const GameObject& go, const std::string& path) {
  auto* rt = dynamic_cast<const RectTransform*>(&go.transform());
  std::string line = path + " active=" + std::to_string(go.activeSelf());
  // An object with a plain transform still gets a line, with its active flag and widgets but no
  // rectangle.
  if (rt) {
    auto corners = rt->GetWorldCorners();
    line += " anchors=" + V(rt->anchorMin) + V(rt->anchorMax) + " pivot=" + V(rt->pivot) + " pos=" +
            V(rt->anchoredPosition()) + " size=" + V(rt->sizeDelta) + " scale=" +
            V({rt->localScale.x, rt->localScale.y}) + " rot=" + std::to_string(rt->localEulerZ) + " world=" +
            V({corners[0].x, corners[0].y}) + V({corners[2].x, corners[2].y});
  }
  std::printf("%s%s\n", line.c_str(), Widgets(go).c_str());
  for (auto* child : go.transform().children()) Dump(child->gameObject(), path + "/" + child->gameObject().name);
}

}  // namespace

// Loads the layouts one after another under a single canvas, dumping each and passing it to
// Destroy before the next is loaded.
int main(int argc, char** argv) {
  Engine engine;
  if (argc > 1) Assets::SetRoot(argv[1]);
  GameObject* canvas = Canvas::CreateRoot();
  std::vector<std::string> names;
  // Only the folder itself is read, not its subfolders, and "hub.json" gives the name "hub".
  for (const auto& entry : std::filesystem::directory_iterator(Assets::Path("ui")))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  // Directory order is unspecified, so without the sort two equal folders could print differently.
  std::sort(names.begin(), names.end());
  int failed = 0;
  for (const auto& name : names) {
    GameObject* root = Layout::Load(name, &canvas->transform());
    if (!root) {
      // The failure goes to standard output, where a comparison of two dumps shows it, and the
      // remaining layouts are still printed.
      std::printf("%s: does not load\n", name.c_str());
      ++failed;
      continue;
    }
    Dump(*root, name);
    Destroy(root);
  }
  // The count is reduced to 0 or 1 because an exit status keeps only eight bits: 256 failures
  // would read as success.
  return failed ? 1 : 0;
}
