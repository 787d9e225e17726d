/*
 * Turns a JSON layout into a tree of objects with rects and UI components. Load runs the whole
 * path: Read fetches the text, parses it and expands it, then Build hands the result to a Builder,
 * whose Node makes one object, fills it from its keys and calls itself for the children. Inside
 * the builder a problem travels as an exception that carries the node's path. Build turns it into
 * an error text and a null result, which Load and Instantiate log.
 */
#include "engine/ui/Layout.hpp"

#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Assets.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/HexColor.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/LayoutExpand.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UI.hpp"

namespace engine {
namespace {

using json = nlohmann::json;

// A problem in a node; its message starts with the path of names from the layout's root.
struct LayoutError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Builds one node after another, throwing LayoutError at the first problem.
class Builder {
 public:
  GameObject* Node(const json& node, Transform* parent, const std::string& where);

 private:
  // Callers rely on this not returning: Value has no return after it, and Vec and Colour go on to
  // use what they have just checked.
  [[noreturn]] void Fail(const std::string& where, const std::string& what) { throw LayoutError(where + ": " + what); }
  void CheckKeys(const json& obj, const std::set<std::string>& allowed, const std::string& where);
  // Paths find the first of a name, so a second sibling of that name could never be reached.
  void CheckSiblings(const json& children, const std::string& where);
  Vector2 Vec(const json& obj, const char* key, Vector2 fallback, const std::string& where);
  Color Colour(const json& obj, const char* key, Color fallback, const std::string& where);
  template <class T>
  T Value(const json& obj, const char* key, T fallback, const std::string& where);

  void Rect(const json& rect, RectTransform& rt, const std::string& where);
  void AddImage(const json& props, GameObject& go, const std::string& where);
  void AddText(const json& props, GameObject& go, const std::string& where);
  void AddButton(const json& props, GameObject& go, const std::string& where);
  void AddSlider(const json& props, GameObject& go, const std::string& where);
  void AddInput(const json& props, GameObject& go, const std::string& where);
};

// Run first on each block, before its keys are read. It rejects anything but an object, null
// included, and turns a misspelt key into an error instead of a silently used default.
void Builder::CheckKeys(const json& obj, const std::set<std::string>& allowed, const std::string& where) {
  if (!obj.is_object()) Fail(where, "expected an object");
  for (auto& [key, value] : obj.items())
    if (!allowed.count(key)) Fail(where, "unknown key \"" + key + "\"");
}

// Only a missing key gives the fallback. A key that is present with the wrong type, or with null
// where a number, bool or string is wanted, makes get throw, and that becomes a LayoutError with
// the node's path and the offending value.
template <class T>
T Builder::Value(const json& obj, const char* key, T fallback, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end()) return fallback;
  try {
    return it->template get<T>();
  } catch (const json::exception&) {
    Fail(where, std::string("bad value for \"") + key + "\": " + it->dump());
  }
}

// Accepts exactly two numbers: [10, 20] gives x 10 and y 20, while [10] or [10, "20"] fails. The
// shape is checked before the elements are read.
Vector2 Builder::Vec(const json& obj, const char* key, Vector2 fallback, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end()) return fallback;
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    Fail(where, std::string("\"") + key + "\" must be [x, y]");
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

Color Builder::Colour(const json& obj, const char* key, Color fallback, const std::string& where) {
  auto text = Value<std::string>(obj, key, "", where);
  // Empty text counts as no colour given and yields the fallback; any other text has to parse.
  if (text.empty()) return fallback;
  auto color = HexColor::Parse(text);
  if (!color) Fail(where, std::string("\"") + key + "\" must be #RRGGBB or #RRGGBBAA, not \"" + text + "\"");
  return *color;
}

// Without keys the rect is 100 x 100, with anchors and pivot at the centre of the parent and of
// itself.
void Builder::Rect(const json& rect, RectTransform& rt, const std::string& where) {
  CheckKeys(rect, {"anchorMin", "anchorMax", "pivot", "pos", "size"}, where + " rect");
  rt.anchorMin = Vec(rect, "anchorMin", {0.5f, 0.5f}, where);
  rt.anchorMax = Vec(rect, "anchorMax", {0.5f, 0.5f}, where);
  rt.pivot = Vec(rect, "pivot", {0.5f, 0.5f}, where);
  rt.sizeDelta = Vec(rect, "size", {100, 100}, where);
  // Set last, so that the call sees the final anchors, pivot and size.
  rt.SetAnchoredPosition(Vec(rect, "pos", {0, 0}, where));
}

void Builder::AddImage(const json& props, GameObject& go, const std::string& where) {
  CheckKeys(props, {"sprite", "color", "fill", "fillMethod", "fillOrigin", "raycast", "preserveAspect"}, where + " image");
  static const std::map<std::string, Image::FillMethod> kMethods = {{"none", Image::FillMethod::None},
                                                                    {"horizontal", Image::FillMethod::Horizontal},
                                                                    {"vertical", Image::FillMethod::Vertical},
                                                                    {"radial360", Image::FillMethod::Radial360}};
  // Looked up before the component is added, so an unknown name fails with no Image made. Names
  // match exactly, case included.
  auto method = kMethods.find(Value<std::string>(props, "fillMethod", "none", where));
  if (method == kMethods.end()) Fail(where, "unknown fillMethod");
  auto* image = go.AddComponent<Image>();
  image->sprite = Value<std::string>(props, "sprite", "", where);
  image->color = Colour(props, "color", Color::white(), where);
  // Stored as written, without limiting: 1.5 stays 1.5 here and is cut to 1 by Image::fill().
  image->fillAmount = Value<float>(props, "fill", 1.f, where);
  image->fillMethod = method->second;
  image->fillOrigin = Value<int>(props, "fillOrigin", 0, where);
  image->raycastTarget = Value<bool>(props, "raycast", true, where);
  image->preserveAspect = Value<bool>(props, "preserveAspect", false, where);
}

void Builder::AddText(const json& props, GameObject& go, const std::string& where) {
  CheckKeys(props, {"text", "size", "color", "align", "rich", "wrap", "raycast"}, where + " text");
  // Some anchors have two names: "left" and "middleLeft" give the same one, as do "center" and
  // "middleCenter".
  static const std::map<std::string, TextAnchor> kAlign = {
      {"upperLeft", TextAnchor::UpperLeft},   {"upperCenter", TextAnchor::UpperCenter},
      {"upperRight", TextAnchor::UpperRight}, {"middleLeft", TextAnchor::MiddleLeft},
      {"left", TextAnchor::MiddleLeft},       {"center", TextAnchor::MiddleCenter},
      {"middleCenter", TextAnchor::MiddleCenter}, {"middleRight", TextAnchor::MiddleRight},
      {"right", TextAnchor::MiddleRight},     {"lowerLeft", TextAnchor::LowerLeft},
      {"lowerCenter", TextAnchor::LowerCenter}, {"lowerRight", TextAnchor::LowerRight}};
  auto align = kAlign.find(Value<std::string>(props, "align", "center", where));
  if (align == kAlign.end()) Fail(where, "unknown align");
  auto* text = go.AddComponent<Text>();
  text->text = Value<std::string>(props, "text", "", where);
  text->fontSize = Value<int>(props, "size", 36, where);
  text->color = Colour(props, "color", Color::white(), where);
  text->alignment = align->second;
  text->richText = Value<bool>(props, "rich", true, where);
  text->wrap = Value<bool>(props, "wrap", true, where);
  // Off unless asked for, unlike images: the hit test passes over such a text, so a label does not
  // stop a press meant for what lies behind it.
  text->raycastTarget = Value<bool>(props, "raycast", false, where);
}

// The hit test finds a button through a graphic on its object or below it, so a node with only a
// "button" key needs an image or another raycast target there to receive presses.
void Builder::AddButton(const json& props, GameObject& go, const std::string& where) {
  CheckKeys(props, {"interactable"}, where + " button");
  go.AddComponent<Button>()->interactable = Value<bool>(props, "interactable", true, where);
}

void Builder::AddSlider(const json& props, GameObject& go, const std::string& where) {
  CheckKeys(props, {"min", "max", "value"}, where + " slider");
  auto* slider = go.AddComponent<Slider>();
  slider->minValue = Value<float>(props, "min", 0.f, where);
  slider->maxValue = Value<float>(props, "max", 1.f, where);
  // Falls back to the minimum just read, so minValue must be set first: min 5 and max 10 with no
  // value starts at 5.
  slider->value = Value<float>(props, "value", slider->minValue, where);
}

// Writes the fields directly, because the child labels that show them are not built yet; Node
// calls Refresh once they are.
void Builder::AddInput(const json& props, GameObject& go, const std::string& where) {
  CheckKeys(props, {"text", "placeholder", "limit"}, where + " input");
  auto* input = go.AddComponent<InputField>();
  input->placeholder = Value<std::string>(props, "placeholder", "", where);
  input->characterLimit = Value<int>(props, "limit", 0, where);
  input->text = Value<std::string>(props, "text", "", where);
}

// The path of a node: its parent's and its name ("?" while it has none), so a root's errors name it too.
std::string PathOf(const json& node, const std::string& parent) {
  // Runs before CheckKeys, so the node may be any JSON value and its name of any type. Under
  // "Panel" a nameless child gives "Panel/?"; a root gives its bare name, with no slash.
  auto name = node.is_object() ? node.find("name") : node.end();
  std::string part = name != node.end() && name->is_string() && !name->get<std::string>().empty() ? name->get<std::string>() : "?";
  return parent.empty() ? part : parent + "/" + part;
}

void Builder::CheckSiblings(const json& children, const std::string& where) {
  if (auto twin = LayoutExpand::TwinName(children)) Fail(where, "two children named \"" + *twin + "\"");
}

// Builds the node and everything below it. The parameter where is the parent's path, empty for the
// root; here adds this node's name and goes into its errors and down to its children.
GameObject* Builder::Node(const json& node, Transform* parent, const std::string& where) {
  std::string here = PathOf(node, where);
  CheckKeys(node,
            {"name", "rect", "scale", "rotation", "active", "image", "text", "button", "slider", "input", "children"},
            here);
  auto name = Value<std::string>(node, "name", "", here);
  // Checked before the object exists, so a failure up to this point leaves nothing to destroy.
  if (name.empty()) Fail(here, "a node needs a \"name\"");
  GameObject* go = UI::NewObject(name, parent);
  try {
    auto* rt = AddRect(go);
    // The node is const, and operator[] on a const json must not be given a missing key, so
    // contains guards each such read. An empty block still counts: "button": {} adds a button with
    // its defaults.
    if (node.contains("rect")) Rect(node["rect"], *rt, here);
    Vector2 scale = Vec(node, "scale", {1, 1}, here);
    rt->localScale = {scale.x, scale.y, 1};
    rt->localEulerZ = Value<float>(node, "rotation", 0.f, here);
    if (node.contains("image")) AddImage(node["image"], *go, here);
    if (node.contains("text")) AddText(node["text"], *go, here);
    if (node.contains("button")) AddButton(node["button"], *go, here);
    if (node.contains("slider")) AddSlider(node["slider"], *go, here);
    if (node.contains("input")) AddInput(node["input"], *go, here);
    if (node.contains("children")) {
      if (!node["children"].is_array()) Fail(here, "\"children\" must be a list");
      CheckSiblings(node["children"], here);
      // The result is not needed: each child attaches itself to the parent passed in, in list
      // order.
      for (auto& child : node["children"]) Node(child, &go->transform(), here);
    }
    // Widgets that show themselves through children do so once those exist.
    if (auto* slider = go->GetComponent<Slider>()) slider->UpdateFill();
    if (auto* input = go->GetComponent<InputField>()) input->Refresh();
    // Done last, so the whole subtree is built and the widgets refreshed before the object may be
    // switched off.
    go->SetActive(Value<bool>(node, "active", true, here));
  } catch (...) {
    // Each level destroys its own object as the exception climbs: an error in Panel/Bar/Icon
    // destroys Icon, then Bar, then Panel. The bare throw keeps the exception's type, which Build
    // selects on.
    Destroy(go);
    throw;
  }
  return go;
}

std::string AssetPath(std::string_view layoutName) { return "ui/" + std::string(layoutName) + ".json"; }

}  // namespace

std::optional<nlohmann::json> Layout::Read(std::string_view layoutName, std::string& error) {
  // The resolved path serves only the messages; ReadText takes the asset path.
  std::string path = Assets::Path(AssetPath(layoutName)).string();
  std::string reason;
  auto text = Assets::ReadText(AssetPath(layoutName), reason);
  if (!text) {
    error = "cannot read " + path + ": " + reason;
    return std::nullopt;
  }
  json parsed;
  try {
    parsed = json::parse(*text);
  } catch (const json::parse_error& e) {
    error = path + ": malformed JSON: " + e.what();
    return std::nullopt;
  }
  // On failure this is empty and reason says why, so the return below hands back either the
  // expanded layout or nothing.
  auto expanded = LayoutExpand::Expand(parsed, reason);
  if (!expanded) error = path + ": " + reason;
  return expanded;
}

// On failure returns null with error set; on success error is left untouched. Exceptions other
// than these two kinds pass through to the caller.
GameObject* Layout::Build(const nlohmann::json& node, Transform* parent, std::string& error) {
  try {
    return Builder().Node(node, parent, "");
  } catch (const LayoutError& e) {
    error = e.what();
  } catch (const json::exception& e) {
    error = e.what();
  }
  return nullptr;
}

// Takes the node as it is, without the expansion that Read does.
GameObject* Layout::Instantiate(const nlohmann::json& node, Transform* parent) {
  std::string error;
  GameObject* go = Build(node, parent, error);
  if (!go) Log::Error("layout node: {}", error);
  return go;
}

GameObject* Layout::Load(std::string_view layoutName, Transform* parent, std::string* why) {
  std::string error;
  auto node = Read(layoutName, error);
  GameObject* go = node ? Build(*node, parent, error) : nullptr;
  if (go) return go;
  // Read already puts the file's path in its messages; those from Build start at the layout's
  // root, so the path is added for them alone.
  if (node) error = Assets::Path(AssetPath(layoutName)).string() + ": " + error;
  Log::Error("layout {}: {}", layoutName, error);
  // Moved out only after the log line has used it.
  if (why) *why = std::move(error);
  return nullptr;
}

// Searches depth first, the node itself before its children, so a match deep in the first child
// wins over the second child. The pointer leads into the given json and holds only while that
// lives unchanged.
const nlohmann::json* Layout::FindNode(const nlohmann::json& node, std::string_view name) {
  if (!node.is_object()) return nullptr;
  if (auto it = node.find("name"); it != node.end() && it->is_string() && it->get<std::string>() == name) return &node;
  auto children = node.find("children");
  if (children == node.end() || !children->is_array()) return nullptr;
  for (auto& child : *children)
    if (auto* found = FindNode(child, name)) return found;
  return nullptr;
}

}  // namespace engine
