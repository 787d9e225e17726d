/*
 * Builds object trees from factories kept in one program-wide registry. Has and Instantiate share
 * Lookup, which tries exact names before patterns, so a registered name overrides a pattern that
 * also matches it.
 */
#include "engine/resources/Resources.hpp"

#include <map>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {

struct Pattern {
  std::string description;
  Resources::Matcher matches;
  Resources::Factory factory;
};

struct Registry {
  std::map<std::string, Resources::Factory, std::less<>> named;
  std::vector<Pattern> patterns;
};

Registry& Reg() {
  static Registry r;
  return r;
}

const Resources::Factory* Lookup(std::string_view name) {
  auto& r = Reg();
  if (auto it = r.named.find(name); it != r.named.end()) return &it->second;
  // Patterns are tried in the order they were registered and the first match wins, so a narrow
  // pattern must be registered before a broad one that overlaps it.
  for (auto& p : r.patterns)
    if (p.matches(name)) return &p.factory;
  return nullptr;
}

}  // namespace

void Resources::Register(std::string name, Factory factory) { Reg().named[std::move(name)] = std::move(factory); }

void Resources::RegisterPattern(std::string description, Matcher matches, Factory factory) {
  Reg().patterns.push_back({std::move(description), std::move(matches), std::move(factory)});
}

bool Resources::Has(std::string_view name) { return Lookup(name) != nullptr; }

GameObject* Resources::Instantiate(std::string_view name, Transform* parent) {
  const Factory* f = Lookup(name);
  if (!f) {
    Log::Error("unknown template '{}'", name);
    return nullptr;
  }
  std::string n(name);
  GameObject* root = (*f)(n, parent);
  // Set after the factory returns, so it replaces a name the factory gave. A null root is passed
  // on to the caller.
  if (root) root->name = n;
  return root;
}

void Resources::Clear() {
  Reg().named.clear();
  Reg().patterns.clear();
}

}  // namespace engine
