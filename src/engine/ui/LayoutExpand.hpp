// Turns the shorthands a layout file may use into plain nodes before the layout is built.
//
// A child carrying "repeat" stands for a row or grid of cells cloned from it:
//   {"name": "{}", "rect": {"pos": [-300, 375], "size": [150, 164]},
//    "repeat": {"count": 199, "columns": 6, "page": 36, "step": [150, -160], "first": 0,
//               "cells": {"7": {"image": {"color": "#808080"}}}}}
// gives cells named "0".."198" ("{}" in any string of the cell and its descendants, names, sprites
// and texts alike, is the cell's number, counted from first, default 0). Cells come in pages of
// "page" (default: all of them); cell i sits at pos + (j % columns, j / columns) * step with
// j = i % page (columns default page, step [0, 0]), and cells past the first page start hidden.
// A repeat may sit inside a repeated node: it numbers its own cells first, so each "{}" is the
// number of the innermost repeat it is in. "cells" overrides the cells it names with partial nodes.
// A node with "extends": "Name" is merged onto the skeleton assets/ui/skeletons/<Name>.json.
// Merging (skeletons and cell overrides alike): the node's keys win, objects merge key by key,
// children merge by name: a child named as one of the base's is merged into it in place; a child
// the base does not have carries "new": true and is appended, in order, so sibling order (draw and
// hit-test order) is the base's, then the node's. A child that names nothing in the base without
// the mark (a misspelt name), or one marked "new" that the base has, is an error, and so are two
// children of one name among a node's own (they would merge into one silently, the last winning).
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
  // The first name two of these children share, if any. A child carrying a repeat is left out: its
  // cells are named only once expanded, and are checked then.
  static std::optional<std::string> TwinName(const nlohmann::json& children);
};

}  // namespace engine
