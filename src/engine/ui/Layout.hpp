// Builds UI object trees from JSON layouts (assets/ui/<Name>.json).
//
// A layout file may repeat a node into cells and extend a shared skeleton; reading it resolves those
// first (see LayoutExpand.hpp), so everything below sees plain nodes only.
//
// A node is an object with a name, its rect and the widgets it carries; every key but "name" is
// optional and unknown keys are errors (so that a typo shows up when the layout loads):
//   {
//     "name": "MainPanel",
//     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [0, 0]},
//     "scale": [1, 1], "rotation": 0, "active": true,
//     "children": [
//       {"name": "StartBtn", "rect": {"pos": [0, -600], "size": [400, 120]},
//        "image": {"sprite": "ui_button", "color": "#FFFFFFFF"}, "button": {},
//        "children": [{"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
//                      "text": {"text": "开始", "size": 48, "color": "#FFFFFF", "align": "center"}}]}
//     ]
//   }
// rect: anchors default to [0.5, 0.5] (a point), pivot [0.5, 0.5], pos (anchoredPosition) [0, 0],
//   size (sizeDelta: the size for point anchors, the size beyond the anchor rect otherwise) [100, 100].
// image: sprite "", color "#FFFFFFFF" ("#RRGGBB" or "#RRGGBBAA"), fill 1, fillMethod "none" |
//   "horizontal" | "vertical" | "radial360", fillOrigin 0, raycast true, preserveAspect false.
// text: text "", size 36, color "#FFFFFF", align "upperLeft" .. "lowerRight" or "center" (middle
//   centre), "left" / "right" (middle), rich true, wrap true, raycast false.
// button: interactable true.   slider: min 0, max 1, value 0.   input: text "", placeholder "", limit 0.
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

class Layout {
 public:
  // Reads ui/<layoutName>.json from the assets and builds it under parent. An unreadable or
  // malformed file is logged with its path and the reason, and gives null.
  // The reason also goes to `error` when given.
  static GameObject* Load(std::string_view layoutName, Transform* parent, std::string* error = nullptr);
  // The parsed and expanded JSON of a layout (to keep prototypes of list cells), or nothing with
  // the reason.
  static std::optional<nlohmann::json> Read(std::string_view layoutName, std::string& error);
  // Builds any node (and its subtree) under parent: how list cells are cloned from a prototype.
  // A malformed node is logged and gives null, leaving nothing behind.
  static GameObject* Instantiate(const nlohmann::json& node, Transform* parent);
  // Builds a node, or gives null and the reason (with the path of the bad node) in error.
  static GameObject* Build(const nlohmann::json& node, Transform* parent, std::string& error);
  // The first node of that name in the tree, depth first (null when none).
  static const nlohmann::json* FindNode(const nlohmann::json& node, std::string_view name);
};

}  // namespace engine
