// The scene: owns every object, runs the component lifecycle, routines and delayed callbacks.
#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace engine {

class GameObject;
class Component;
class Transform;

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene that GameObject::New, Find and Destroy work on.
  static Scene& Current();
  static bool HasCurrent();

  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  const std::vector<Transform*>& roots() const { return roots_; }
  GameObject* FindRoot(std::string_view name) const;
  void Destroy(GameObject* object);

  // Frame steps, called by the main loop in this order.
  void RunStarts();
  void RunUpdates();
  void RunRoutines();
  void RunInvokes();
  void FreeDestroyed();

  // Routine and callback bookkeeping used by Component.
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void AdoptRoutine(Component* owner, Routine::Handle h);
  void StopRoutinesOf(const GameObject& object);
  void StopRoutinesOf(const Component& owner);
  void AddInvoke(Component& owner, float seconds, std::function<void()> fn);
  void CancelInvokes(const Component& owner);

  // A component with an Update of its own, called each frame while it is live.
  void RegisterUpdate(Component* c);
  void QueueStart(Component* c);
  size_t routineCount() const { return routines_.size(); }

 private:
  friend class Transform;
  struct RunningRoutine {
    Routine::Handle handle;
    Component* owner;
    std::shared_ptr<Lifeline> life;
  };
  struct PendingInvoke {
    double due;
    Component* owner;
    std::shared_ptr<Lifeline> life;
    std::function<void()> fn;
  };
  void Resume(RunningRoutine& r);
  void DestroySubtree(GameObject* object, std::vector<GameObject*>& out);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<Component*> updaters_;  // components with an Update of their own, creation order
  std::vector<Component*> pendingStart_;
  std::vector<RunningRoutine> routines_;
  std::vector<PendingInvoke> invokes_;
  std::vector<GameObject*> doomed_;
  Scene* previous_ = nullptr;
};

}  // namespace engine
