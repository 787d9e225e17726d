/*
 * Holds prototypes in one program-wide map and copies one out on each Load, so changes to a loaded
 * material leave the prototype as it was.
 */
#include "engine/render/MaterialLibrary.hpp"

#include <map>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

std::map<std::string, Material, std::less<>>& Prototypes() {
  static std::map<std::string, Material, std::less<>> prototypes;
  return prototypes;
}

}  // namespace

void MaterialLibrary::Register(std::string name, Material prototype) {
  // Registering a name again replaces its prototype for later loads; materials already handed out
  // keep their values.
  Prototypes().insert_or_assign(std::move(name), std::move(prototype));
}

std::shared_ptr<Material> MaterialLibrary::Load(std::string_view name) {
  auto it = Prototypes().find(name);
  if (it == Prototypes().end()) {
    Log::Warn("unknown material '{}'", name);
    return nullptr;
  }
  return std::make_shared<Material>(it->second);
}

bool MaterialLibrary::Has(std::string_view name) { return Prototypes().contains(name); }

void MaterialLibrary::Clear() { Prototypes().clear(); }

}  // namespace engine
