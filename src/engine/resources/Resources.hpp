// Templates by name: registered factories that build a fresh object tree on each instantiation.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class Resources {
 public:
  // Builds the template's tree under parent (top level when null) and returns its root.
  using Factory = std::function<GameObject*(const std::string& name, Transform* parent)>;
  using Matcher = std::function<bool(std::string_view name)>;

  static void Register(std::string name, Factory factory);
  // A whole family of names served by one factory ("m0".."m198", "Good_*").
  static void RegisterPattern(std::string description, Matcher matches, Factory factory);
  static bool Has(std::string_view name);
  // Builds an independent copy named after the template; logs and returns null for an unknown name.
  static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
  // Forgets every registration (tests register their own content).
  static void Clear();
};

}  // namespace engine
