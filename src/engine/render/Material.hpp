// Named shader properties (colours, integers, floats) that a renderer draws with.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Math.hpp"

namespace engine {

class Material {
 public:
  explicit Material(std::string name = "Default") : name(std::move(name)) {}

  std::string name;

  void SetColor(std::string_view property, Color value);
  void SetInt(std::string_view property, int value);
  void SetFloat(std::string_view property, float value);
  // A property never set reads as clear, 0 or 0; numbers read across int and float.
  Color GetColor(std::string_view property) const;
  int GetInt(std::string_view property) const;
  float GetFloat(std::string_view property) const;
  bool HasProperty(std::string_view property) const;

 private:
  using Value = std::variant<Color, int, float>;
  const Value* Find(std::string_view property) const;
  std::map<std::string, Value, std::less<>> properties_;
};

}  // namespace engine
