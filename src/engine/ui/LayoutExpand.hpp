// Turns the shorthands a layout file may use into plain nodes before the layout is built.
//
// A child carrying "repeat" stands for a row or grid of cells cloned from it:
//   {"name": "{}", "rect": {"pos": [-300, 375], "size": [150, 164]},
//    "repeat": {"count": 199, "columns": 5, "step": [150, -150], "first": 0,
//               "cells": {"7": {"image": {"color": "#808080"}}}}}
// gives cells named "0".."198" ("{}" in any string of the cell and its descendants, names, sprites
// and texts alike, is the cell's number, counted from first, default 0); cell i sits at pos + (i % columns, i / columns) * step
// (columns default count, step [0, 0]). "cells" overrides the cells it names with partial nodes.
// A node with "extends": "Name" is merged onto the skeleton assets/ui/skeletons/<Name>.json.
// Merging (skeletons and cell overrides alike): the node's keys win, objects merge key by key,
// children merge by name (a child named as one of the base's is merged into it in place, others
// are appended in order), so sibling order (draw and hit-test order) is the base's, then the node's.
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

class LayoutExpand {
 public:
  // The node with every repeat and extends resolved, or nothing with the reason (starting with the
  // path of names of the bad node) in error.
  static std::optional<nlohmann::json> Expand(const nlohmann::json& node, std::string& error);
  // Merges over onto base as described above.
  static void Merge(nlohmann::json& base, const nlohmann::json& over);
};

}  // namespace engine
