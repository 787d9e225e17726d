/*
 * Resolves skeletons and repeats by a recursive walk that hands back new JSON. Node merges a node
 * onto its skeleton, then goes through its children, sending those with a repeat to Cells; Cells
 * and Skeleton call Node in turn, so shorthands may nest. A broken rule throws from wherever it is
 * found, and Expand turns the throw into its error text.
 */
#include "engine/ui/LayoutExpand.hpp"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

#include "engine/io/Assets.hpp"

namespace engine {
namespace {

using json = nlohmann::json;

struct ExpandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw ExpandError(where + ": " + what); }

std::string Join(const std::string& where, const json& node) {
  auto name = node.is_object() ? node.find("name") : node.end();
  std::string part = name != node.end() && name->is_string() ? name->get<std::string>() : "?";
  return where.empty() ? part : where + "/" + part;
}

// Goes on after the inserted text, which is therefore not searched again. An empty from would
// match at every step and never end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Puts the cell number in place of "{}" in every string of the cell (its names, sprites, texts),
// leaving alone the "repeat" of a nested repeated node.
void NumberStrings(json& node, const std::string& number) {
  if (node.is_string()) {
    std::string text = node;
    ReplaceAll(text, "{}", number);
    node = text;
  } else if (node.is_object()) {
    for (auto& [key, value] : node.items())
      if (key != "repeat") NumberStrings(value, number);
  } else if (node.is_array()) {
    for (auto& value : node) NumberStrings(value, number);
  }
}

class Expander {
 public:
  json Node(const json& in, const std::string& parent);

 private:
  json Skeleton(const json& name, const std::string& where);
  std::vector<json> Cells(const json& node, const std::string& parent);
  static int Count(const json& repeat, const char* key, int fallback, int least, const std::string& where);
  // Merges over onto base (see LayoutExpand.hpp); what names the base in errors ("skeleton Window").
  static void Merge(json& base, const json& over, const std::string& where, const std::string& what);
  static void MergeChildren(json& mine, const json& theirs, const std::string& where, const std::string& what);

  // Far more cells than any screen has: a damaged count fails instead of filling memory.
  static constexpr int kMostCells = 10000;

  std::set<std::string> open_;  // skeletons being expanded, to catch one that extends itself
};

// An absent key gives fallback unchecked. A number such as 6.0 is refused as not an integer, and
// one too large for long long turns negative and falls below least.
int Expander::Count(const json& repeat, const char* key, int fallback, int least, const std::string& where) {
  auto it = repeat.find(key);
  if (it == repeat.end()) return fallback;
  if (!it->is_number_integer() || it->get<long long>() < least || it->get<long long>() > kMostCells)
    Fail(where, std::string("\"repeat\" ") + key + " must be a whole number from " + std::to_string(least) + " to " +
                    std::to_string(kMostCells));
  return static_cast<int>(it->get<long long>());
}

// Expands the node once as a template, then copies it for each cell. The override is merged last,
// so it wins over the computed pos and active: a cell past the first page shows if its override
// says "active": true.
std::vector<json> Expander::Cells(const json& node, const std::string& parent) {
  const std::string where = Join(parent, node);
  const json& repeat = node["repeat"];
  if (!repeat.is_object()) Fail(where, "\"repeat\" must be an object");
  for (auto& [key, value] : repeat.items())
    if (key != "count" && key != "columns" && key != "page" && key != "step" && key != "first" && key != "cells")
      Fail(where, "unknown key \"" + key + "\" in \"repeat\"");
  if (!repeat.contains("count")) Fail(where, "\"repeat\" needs a count");
  // Read in this order because page falls back to count and columns to page. Both are at least 1,
  // as the loop divides by them.
  int count = Count(repeat, "count", 0, 1, where);
  int page = Count(repeat, "page", count, 1, where);
  int columns = Count(repeat, "columns", page, 1, where);
  int first = Count(repeat, "first", 0, 0, where);
  json step = repeat.value("step", json::array({0, 0}));
  if (!step.is_array() || step.size() != 2 || !step[0].is_number() || !step[1].is_number())
    Fail(where, "\"repeat\" step must be [x, y]");
  // A copy, from which each override used is erased; what is left after the loop names no cell.
  json cells = repeat.value("cells", json::object());
  if (!cells.is_object()) Fail(where, "\"repeat\" cells must be an object");
  // Looks at the node as written, before its skeleton is merged, so a "{}" in the skeleton's name
  // alone is not enough.
  if (!node.value("name", json()).is_string() || node["name"].get<std::string>().find("{}") == std::string::npos)
    Fail(where, "a repeated node's name needs {} for the cell number");

  json cell = node;
  // Must go before the call below, since Node refuses a node that carries a repeat.
  cell.erase("repeat");
  // A repeat inside numbers its own cells first, so every "{}" left is this repeat's.
  cell = Node(cell, parent);
  if (!cell.contains("rect")) cell["rect"] = json::object();
  if (!cell["rect"].is_object()) Fail(where, "\"rect\" must be an object");
  // Read after the expansion, so a pos that comes from a skeleton counts too.
  json pos = cell["rect"].value("pos", json::array({0, 0}));
  if (!pos.is_array() || pos.size() != 2 || !pos[0].is_number() || !pos[1].is_number())
    Fail(where, "\"pos\" must be [x, y]");
  std::vector<json> out;
  for (int i = 0; i < count; ++i) {
    json made = cell;
    NumberStrings(made, std::to_string(first + i));
    const int place = i % page;
    // With count 199, page 36, columns 6, pos [-300, 375] and step [150, -160], i = 43 gives place
    // 7, column 1 and row 1, so pos [-150, 215]; as 43 >= 36 the cell starts hidden.
    made["rect"]["pos"] = {pos[0].get<double>() + (place % columns) * step[0].get<double>(),
                           pos[1].get<double>() + (place / columns) * step[1].get<double>()};
    if (i >= page) made["active"] = false;  // a paged repeat shows its first page
    // The override's key is the whole numbered name: "Slot7" for "Slot{}", not "7".
    const std::string name = made["name"];
    if (auto over = cells.find(name); over != cells.end()) {
      Merge(made, *over, Join(parent, made), "cell " + name);
      cells.erase(over);
    }
    out.push_back(std::move(made));
  }
  if (!cells.empty()) Fail(where, "\"repeat\" cells names no cell: \"" + cells.begin().key() + "\"");
  return out;
}

json Expander::Skeleton(const json& name, const std::string& where) {
  if (!name.is_string()) Fail(where, "\"extends\" must be a skeleton's name");
  std::string text = name;
  // Letters, digits and underscores alone, so the name cannot lead to another folder. The unsigned
  // char matters: isalnum is undefined for negative values.
  bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
  if (!plain) Fail(where, "\"extends\" must be a skeleton's name, not \"" + text + "\"");
  if (open_.count(text)) Fail(where, "skeleton " + text + " extends itself");
  std::string relative = "ui/skeletons/" + text + ".json", reason;
  auto source = Assets::ReadText(relative, reason);
  if (!source) Fail(where, "cannot read skeleton " + text + ": " + reason);
  json skeleton;
  try {
    skeleton = json::parse(*source);
  } catch (const json::parse_error& e) {
    Fail(where, "skeleton " + text + ": malformed JSON: " + e.what());
  }
  open_.insert(text);
  json expanded = Node(skeleton, "skeleton " + text);
  // Only nesting is barred: a sibling may use the same skeleton again. A throw skips this line,
  // which does not matter as the Expander ends with it.
  open_.erase(text);
  return expanded;
}

json Expander::Node(const json& in, const std::string& parent) {
  if (!in.is_object()) return in;  // the builder says what is wrong with it
  std::string here = Join(parent, in);
  if (in.contains("repeat")) Fail(here, "\"repeat\" belongs on a child, not on the root");
  // MergeChildren strips the mark from nodes it appends, so one still here had no base to be
  // merged with. A child of an added node thus goes unmarked, unless that added node extends a
  // skeleton of its own.
  if (in.contains("new")) Fail(here, "\"new\" marks a node added to a skeleton or a cell, and there is none here");
  json node = in;
  if (auto extends = node.find("extends"); extends != node.end()) {
    json base = Skeleton(*extends, here);
    // Built before the erase, which invalidates extends.
    std::string what = "skeleton " + extends->get<std::string>();
    node.erase("extends");
    Merge(base, node, here, what);
    node = std::move(base);
  }
  auto children = node.find("children");
  if (children == node.end() || !children->is_array()) return node;
  json out = json::array();
  // Children from the skeleton are plain by now and pass through Node unchanged; those the node
  // brought still have their shorthands to resolve.
  for (auto& child : *children) {
    if (!child.is_object() || !child.contains("repeat")) {
      out.push_back(Node(child, here));
      continue;
    }
    // Runs Node again on each finished cell, because its override may have brought in an extends
    // or a child with a repeat.
    for (auto& cell : Cells(child, here)) out.push_back(Node(cell, here));
  }
  *children = std::move(out);
  return node;
}

void Expander::MergeChildren(json& mine, const json& theirs, const std::string& where, const std::string& what) {
  if (auto twin = LayoutExpand::TwinName(theirs)) Fail(where, "two children named \"" + *twin + "\"");
  for (auto& child : theirs) {
    // Stays null for a child without a name, which then matches nothing and has to be marked
    // "new".
    json name = child.is_object() ? child.value("name", json()) : json();
    std::string here = Join(where, child);
    auto same = std::find_if(mine.begin(), mine.end(), [&](const json& c) {
      return c.is_object() && c.contains("name") && !name.is_null() && c["name"] == name;
    });
    bool added = child.is_object() && child.contains("new");
    if (added && child["new"] != true) Fail(here, "\"new\" must be true");
    if (same != mine.end() && added) Fail(here, "marked \"new\", but " + what + " has a node of that name");
    if (same == mine.end() && !added)
      Fail(here, "changes no node of " + what + " (a node added here is marked \"new\": true)");
    if (same != mine.end()) {
      Merge(*same, child, here, what);
      continue;
    }
    json fresh = child;
    fresh.erase("new");
    mine.push_back(std::move(fresh));
  }
}

// Changes base in place. Arrays other than children are replaced whole, and a null is stored as a
// value rather than removing the key.
void Expander::Merge(json& base, const json& over, const std::string& where, const std::string& what) {
  if (!base.is_object() || !over.is_object()) {
    base = over;
    return;
  }
  for (auto& [key, value] : over.items()) {
    auto mine = base.find(key);
    if (key == "children" && value.is_array()) {
      if (mine == base.end() || !mine->is_array()) base[key] = json::array();
      MergeChildren(base[key], value, where, what);
    } else if (value.is_object() && mine != base.end() && mine->is_object()) {
      Merge(*mine, value, where, what);
    } else {
      base[key] = value;
    }
  }
}

}  // namespace

std::optional<std::string> LayoutExpand::TwinName(const json& children) {
  std::set<std::string> seen;
  for (auto& child : children) {
    if (!child.is_object() || child.contains("repeat")) continue;
    if (auto name = child.find("name"); name != child.end() && name->is_string() && !seen.insert(*name).second)
      return name->get<std::string>();
  }
  return std::nullopt;
}

// Each call has its own Expander, so open_ starts empty; error is written on failure only.
std::optional<json> LayoutExpand::Expand(const json& node, std::string& error) {
  try {
    return Expander().Node(node, "");
  } catch (const ExpandError& e) {
    error = e.what();
  } catch (const json::exception& e) {
    error = e.what();
  }
  return std::nullopt;
}

}  // namespace engine
