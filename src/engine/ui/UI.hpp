// Shortcuts for building UI objects from code.
#pragma once
#include <string>

namespace engine {

class GameObject;
class Transform;

class UI {
 public:
  // A new object with a RectTransform under parent (top level when null).
  static GameObject* NewObject(std::string name, Transform* parent = nullptr);
};

}  // namespace engine
