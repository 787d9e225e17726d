/*
 * Checks when the engine calls a component's handlers as objects are made, switched, stepped and
 * destroyed. Probe writes each handler call to one shared list, so the tests can compare the exact
 * order. Some handlers run at once inside the call that causes them, while the others wait for
 * engine.Frame or engine.Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Engine.hpp"
#include "engine/core/GameObject.hpp"

using namespace engine;

namespace {

std::vector<std::string> calls;

struct Probe : Component {
  std::string id;
  explicit Probe(std::string i) : id(std::move(i)) {}
  void Awake() override { calls.push_back(id + ".Awake"); }
  void OnEnable() override { calls.push_back(id + ".OnEnable"); }
  void Start() override { calls.push_back(id + ".Start"); }
  void Update() override { calls.push_back(id + ".Update"); }
  void OnDisable() override { calls.push_back(id + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

// Deactivates its own object again from inside OnDisable.
struct Reentrant : Component {
  int disables = 0;
  void OnDisable() override {
    ++disables;
    // A second OnDisable for this nested call would show as a count above 1, or recurse without
    // end.
    gameObject().SetActive(false);
  }
};

struct Counter : Component {
  int steps = 0;
  Routine Count() {
    // The loop has no exit, so the routine ends only when the engine drops it.
    for (;;) {
      co_await Wait(1.0f);
      ++steps;
    }
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  Engine engine;
};

}  // namespace

// Awake and OnEnable run inside AddComponent; Start waits for the first frame and is not repeated
// in the second.
TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
  auto* o = GameObject::New("a");
  o->AddComponent<Probe>("p");
  EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  engine.Frame(1 / 60.f);
  engine.Frame(1 / 60.f);
  EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.Update"}));
}

TEST_F(LifecycleTest, InactiveParentDefersEnableAndDestroyIsDeferredButDetached) {
  auto* parent = GameObject::New("parent");
  parent->SetActive(false);
  auto* child = GameObject::New("child", &parent->transform());
  child->AddComponent<Probe>("c");
  // Awake runs even under an inactive parent; only OnEnable waits for the parent.
  EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake"}));
  parent->SetActive(true);
  EXPECT_EQ(calls.back(), "c.OnEnable");
  Ref<GameObject> ref(child);
  Destroy(parent);
  // Destroy ends references and the lookup by name at once, but the handlers run in the next
  // frame.
  EXPECT_FALSE(ref);
  EXPECT_EQ(GameObject::Find("parent"), nullptr);
  calls.clear();
  engine.Frame(1 / 60.f);
  EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, SetActiveFromDisableHandlerDoesNotReenter) {
  auto* o = GameObject::New("a");
  auto* r = o->AddComponent<Reentrant>();
  o->SetActive(false);
  o->SetActive(false);
  EXPECT_EQ(r->disables, 1);
}

TEST_F(LifecycleTest, RoutinesStopWithDeactivationAndDestruction) {
  auto* o = GameObject::New("a");
  auto* c = o->AddComponent<Counter>();
  RoutineHandle h = c->StartCoroutine(c->Count());
  // The waits end at about 1 s and 2 s; the extra 0.05 s leaves room for frame rounding.
  engine.Step(2.05);
  EXPECT_EQ(c->steps, 2);
  o->SetActive(false);
  EXPECT_FALSE(h.running());
  engine.Step(2);
  EXPECT_EQ(c->steps, 2);
  o->SetActive(true);
  h = c->StartCoroutine(c->Count());
  Destroy(o);
  engine.Step(2);
  EXPECT_EQ(engine.scene().routineCount(), 0u);
}

TEST_F(LifecycleTest, SlashPathsAndSiblingOrder) {
  auto* root = GameObject::New("Root");
  auto* a = GameObject::New("a", &root->transform());
  GameObject::New("b", &a->transform());
  auto* c = GameObject::New("c", &root->transform());
  c->transform().SetAsFirstSibling();
  EXPECT_EQ(root->transform().GetChild(0), &c->transform());
  // GameObject::Find starts its path at the root's own name, the transform's Find at its children.
  ASSERT_NE(GameObject::Find("Root/a/b"), nullptr);
  EXPECT_EQ(root->transform().Find("a/b")->gameObject().name, "b");
  EXPECT_EQ(root->transform().Find("a/x"), nullptr);
}
