// Material prototypes by asset name; every load hands out an independent copy.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.hpp"

namespace engine {

class MaterialLibrary {
 public:
  static void Register(std::string name, Material prototype);
  // A fresh copy of the prototype, or null (and a log line) for a name never registered.
  static std::shared_ptr<Material> Load(std::string_view name);
  static bool Has(std::string_view name);
  static void Clear();
};

}  // namespace engine
