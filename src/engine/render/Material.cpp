/*
 * Stores each property as one variant under its name, so setting it again with another type
 * replaces both value and type. The getters share Find and convert between int and float, but not
 * between numbers and colours.
 */
#include "engine/render/Material.hpp"

namespace engine {

void Material::SetColor(std::string_view property, Color value) { properties_[std::string(property)] = value; }

void Material::SetInt(std::string_view property, int value) { properties_[std::string(property)] = value; }

void Material::SetFloat(std::string_view property, float value) { properties_[std::string(property)] = value; }

const Material::Value* Material::Find(std::string_view property) const {
  auto it = properties_.find(property);
  return it == properties_.end() ? nullptr : &it->second;
}

Color Material::GetColor(std::string_view property) const {
  const Value* v = Find(property);
  // A property holding a number reads as clear here, the same as one never set.
  return v && std::holds_alternative<Color>(*v) ? std::get<Color>(*v) : Color::clear();
}

int Material::GetInt(std::string_view property) const {
  const Value* v = Find(property);
  if (!v) return 0;
  if (auto* i = std::get_if<int>(v)) return *i;
  // The cast drops the fraction toward zero: 2.9 reads as 2 and -2.9 as -2.
  if (auto* f = std::get_if<float>(v)) return static_cast<int>(*f);
  return 0;
}

float Material::GetFloat(std::string_view property) const {
  const Value* v = Find(property);
  if (!v) return 0;
  if (auto* f = std::get_if<float>(v)) return *f;
  if (auto* i = std::get_if<int>(v)) return static_cast<float>(*i);
  return 0;
}

bool Material::HasProperty(std::string_view property) const { return Find(property) != nullptr; }

}  // namespace engine
