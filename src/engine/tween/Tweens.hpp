// Starts tweens on transforms, bodies, texts and values, and kills them by target.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/tween/RotationDriver.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {

class GameObject;
class Transform;
class Rigidbody2D;

// Every tween dies with its target's object. A tween runs from its first update after creation:
// one started inside a tween callback begins at the next update.
struct Tweens {
  // World position.
  static Tween Move(Transform& t, Vector3 to, float duration);
  static Tween MoveX(Transform& t, float to, float duration);
  static Tween MoveY(Transform& t, float to, float duration);
  // Local position, whole or one axis.
  static Tween LocalMove(Transform& t, Vector3 to, float duration);
  static Tween LocalMoveX(Transform& t, float to, float duration);
  static Tween LocalMoveY(Transform& t, float to, float duration);
  static Tween LocalMoveZ(Transform& t, float to, float duration);
  // Rotation about z in degrees, world or local.
  static Tween RotateZ(Transform& t, float to, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotateZ(Transform& t, float to, float duration,
                            RotateMode mode = RotateMode::Fast);
  // Local scale, whole or the same on every axis.
  static Tween Scale(Transform& t, Vector3 to, float duration);
  static Tween Scale(Transform& t, float to, float duration);

  // Types rich text out over the duration; each step gets a valid rich-text prefix.
  static Tween Text(GameObject& owner, std::function<void(const std::string&)> set, std::string text,
                    float duration);
  static Tween Text(GameObject& owner, std::string* target, std::string text, float duration);
  // Counts an integer to its end value, which it reaches exactly.
  static Tween Int(GameObject& owner, std::function<int()> get, std::function<void(int)> set,
                   int to, float duration);
  static Tween Float(GameObject& owner, std::function<float()> get, std::function<void(float)> set,
                     float to, float duration);

  // The body's x position, moved on each physics step by the step's length (not the time scale).
  static Tween MoveX(Rigidbody2D& body, float to, float duration);

  // Kills the tweens of this transform or body; complete: each jumps to its end and runs OnComplete.
  static void Kill(const Transform& t, bool complete = false);
  static void Kill(const Rigidbody2D& body, bool complete = false);
  // Kills every tween whose target belongs to the object: its transform, its body, its values.
  static void Kill(const GameObject& owner, bool complete = false);
};

}  // namespace engine
