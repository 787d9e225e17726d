/*
 * Drives PhysicsWorld through engine frames and checks trigger calls, layer rules and the motion
 * of bodies. The fixture registers the world with an engine, Box() builds the objects, Steps()
 * advances time and Recorder logs what each object is told. Most overlap tests take the number of
 * stays from the log, so they fix the order of the calls but not the step on which the first one
 * comes. The two suites outside the fixture build their own engine, because they need another
 * system order or a shorter life for the world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/app/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"

using namespace engine;

namespace {

// Keeps the trigger calls as text in the order they arrive, so that a test can compare the whole
// sequence with Expected().
struct Recorder : Component {
  std::vector<std::string> events;
  void OnTriggerEnter2D(Collider2D& other) override { events.push_back("enter " + other.gameObject().name); }
  void OnTriggerStay2D(Collider2D& other) override { events.push_back("stay " + other.gameObject().name); }
};

// A monster that takes one hit from whatever enters it and uses the projectile up.
struct Absorber : Component {
  // Shared by all absorbers, so that a hit on either of two monsters counts; a test has to reset
  // it before each round.
  static inline int hits = 0;
  bool destroy = false;
  void OnTriggerEnter2D(Collider2D& other) override {
    ++hits;
    if (destroy) Destroy(&other.gameObject());
    else other.gameObject().SetActive(false);
  }
};

class PhysicsWorldTest : public ::testing::Test {
 protected:
  PhysicsWorldTest() { engine.AddSystem(&physics); }

  // One frame holding exactly one fixed step each.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(Time::fixedDeltaTime);
  }

  // A box of the given size; a floating dynamic body unless no body is wanted.
  GameObject* Box(const char* name, Vector2 at, bool trigger, bool withBody = true, float size = 1) {
    auto* o = GameObject::New(name);
    o->transform().localPosition = {at.x, at.y, 0};
    // The body goes on before the collider here; ColliderAddedBeforeItsBodyTravelsWithIt covers
    // the other order.
    if (withBody) o->AddComponent<Rigidbody2D>()->gravityScale = 0;
    auto* box = o->AddComponent<BoxCollider2D>();
    box->isTrigger = trigger;
    box->size = {size, size};
    return o;
  }

  Engine engine;
  PhysicsWorld physics;
};

// Expected("wall", 2) is enter wall, stay wall, stay wall. A second enter anywhere in a log
// therefore makes the comparison fail.
std::vector<std::string> Expected(const std::string& other, int stays) {
  std::vector<std::string> v{"enter " + other};
  v.insert(v.end(), stays, "stay " + other);
  return v;
}

TEST_F(PhysicsWorldTest, OverlapSendsEnterOnceThenStayToBothObjects) {
  auto* shot = Box("shot", {0, 0}, true);
  // Unit boxes with centres 0.5 apart overlap by half their width.
  auto* wall = Box("wall", {0.5f, 0}, false, false);
  auto* shotLog = shot->AddComponent<Recorder>();
  auto* wallLog = wall->AddComponent<Recorder>();
  Steps(4);
  // Must stop the test on an empty log, since the stay count below would otherwise be -1.
  ASSERT_FALSE(shotLog->events.empty());
  int stays = static_cast<int>(shotLog->events.size()) - 1;
  EXPECT_EQ(shotLog->events, Expected("wall", stays));
  EXPECT_EQ(wallLog->events, Expected("shot", stays));

  shot->transform().localPosition = {10, 0, 0};  // moved apart by code: the calls stop
  // Calls made while the overlap is being ended are dropped by the clear below; only the three
  // steps after that must be silent.
  Steps(2);
  shotLog->events.clear();
  Steps(3);
  EXPECT_TRUE(shotLog->events.empty());
}

TEST_F(PhysicsWorldTest, SolidPairsSendNoTriggerCalls) {
  auto* a = Box("a", {0, 0}, false);
  Box("b", {0.5f, 0}, false);
  auto* log = a->AddComponent<Recorder>();
  Steps(3);
  EXPECT_TRUE(log->events.empty());
}

TEST_F(PhysicsWorldTest, IgnoredLayerPairsNeverMeet) {
  physics.IgnoreLayerCollision(8, 8);
  // Set in one order only; the case 9 with 8 checks that the rule holds both ways round.
  physics.IgnoreLayerCollision(8, 9);
  struct Case {
    int shotLayer, otherLayer;
    bool meet;
  };
  for (auto [shotLayer, otherLayer, meet] : {Case{8, 8, false}, Case{8, 9, false}, Case{9, 8, false},
                                             Case{8, 0, true}, Case{9, 9, true}, Case{3, 3, true}}) {
    SCOPED_TRACE(std::to_string(shotLayer) + " with " + std::to_string(otherLayer));
    auto* shot = Box("shot", {0, 0}, true);
    auto* other = Box("other", {0.3f, 0}, false, false);
    shot->layer = shotLayer;
    other->layer = otherLayer;
    auto* log = shot->AddComponent<Recorder>();
    Steps(3);
    EXPECT_EQ(!log->events.empty(), meet);
    // Both objects are removed and a step is run, so that nothing of this pair is left to meet the
    // next one.
    Destroy(shot);
    Destroy(other);
    Steps(1);
  }
}

TEST_F(PhysicsWorldTest, ChangedLayersTakeEffectWhileOverlapping) {
  auto* shot = Box("shot", {0, 0}, true);
  auto* monster = Box("monster", {0.3f, 0}, true);
  shot->layer = 8;
  monster->layer = 8;
  auto* log = shot->AddComponent<Recorder>();
  Steps(2);
  ASSERT_FALSE(log->events.empty());

  physics.IgnoreLayerCollision(8, 8);
  // Gives the new rule one step to take hold; whatever is logged during it is discarded.
  Steps(1);
  log->events.clear();
  Steps(2);
  EXPECT_TRUE(log->events.empty()) << "an ignored pair ends its overlap";

  monster->layer = 7;
  Steps(3);
  ASSERT_FALSE(log->events.empty()) << "moved to a layer that meets";
  EXPECT_EQ(log->events, Expected("monster", static_cast<int>(log->events.size()) - 1)) << "a fresh enter";

  physics.IgnoreLayerCollision(8, 8, false);
  monster->layer = 8;
  log->events.clear();
  Steps(2);
  EXPECT_FALSE(log->events.empty()) << "the pair meets again";
}

TEST_F(PhysicsWorldTest, LayerOutsideTheRangeIsReportedAndMeetsAsDefault) {
  // Starts from an empty log, so that the messages found below come from this test.
  Log::Clear();
  physics.IgnoreLayerCollision(16, 0);
  EXPECT_TRUE(Log::Contains("no layer pair 16 and 0"));
  auto* shot = Box("shot", {0, 0}, true);
  // The object is not dropped for its bad layer: it still meets the wall, which was left on its
  // initial layer.
  shot->layer = 40;
  Box("wall", {0.3f, 0}, false, false);
  auto* log = shot->AddComponent<Recorder>();
  Steps(2);
  EXPECT_TRUE(Log::Contains("'shot' is on layer 40"));
  EXPECT_FALSE(log->events.empty());
}

TEST_F(PhysicsWorldTest, ReactivatedObjectGetsAFreshEnter) {
  auto* shot = Box("shot", {0, 0}, true);
  Box("monster", {0.3f, 0}, true);
  auto* log = shot->AddComponent<Recorder>();
  Steps(3);
  shot->SetActive(false);
  Steps(2);
  // Cleared while the shot is inactive, so the first entry after reactivation has to be an enter
  // and not a stay.
  log->events.clear();
  shot->SetActive(true);
  Steps(3);
  ASSERT_FALSE(log->events.empty());
  EXPECT_EQ(log->events, Expected("monster", static_cast<int>(log->events.size()) - 1));
}

TEST_F(PhysicsWorldTest, ProjectileUsedUpInsideAHandlerHitsOnlyOnce) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
    Absorber::hits = 0;
    Ref<GameObject> shot(Box("shot", {0, 0}, true));
    // The shot reaches 0.5 to each side and the monsters begin at 0.1 and -0.1, so it overlaps
    // both from the start. The monsters are 1.2 apart and do not touch each other. The first
    // handler uses the shot up, and the call for the other monster must then not come.
    Ref<GameObject> m1(Box("m1", {0.6f, 0}, true));
    Ref<GameObject> m2(Box("m2", {-0.6f, 0}, true));
    m1->AddComponent<Absorber>()->destroy = destroy;
    m2->AddComponent<Absorber>()->destroy = destroy;
    Steps(5);
    EXPECT_EQ(Absorber::hits, 1);
    // The Ref turns empty only when the shot was destroyed; a deactivated shot still exists.
    EXPECT_EQ(!shot, destroy);
    Destroy(m1.get());
    Destroy(m2.get());
    Destroy(shot.get());
    Steps(1);
  }
}

TEST_F(PhysicsWorldTest, VelocityAndGravityScaleMoveADynamicBody) {
  struct Case {
    float gravityScale;
    Vector2 velocity;
    Vector2 velocityAfter;  // after one second
    Vector2 position;       // roughly, after one second
  };
  const Case cases[] = {
      {0, {2, 0}, {2, 0}, {2, 0}},
      {1, {0, 0}, {0, -9.81f}, {0, -4.9f}},
      {2, {1, 0}, {1, -19.62f}, {1, -9.8f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gravityScale);
    auto* o = GameObject::New("body");
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->gravityScale = c.gravityScale;
    rb->velocity = c.velocity;
    // Fifty steps make the one second of the table, at 0.02 s a step.
    Steps(50);
    EXPECT_NEAR(rb->velocity.x, c.velocityAfter.x, 1e-3);
    EXPECT_NEAR(rb->velocity.y, c.velocityAfter.y, 1e-3);
    EXPECT_NEAR(o->transform().position().x, c.position.x, 1e-3);
    // Fixed steps do not land exactly on the curve of free fall. Updating velocity before
    // position, for instance, gives 9.81 * 0.0004 * 1275, about 5.0, where the table has 4.9. The
    // tolerance grows with the gravity scale for that reason and shrinks to 0.001 without gravity.
    EXPECT_NEAR(o->transform().position().y, c.position.y, 0.25f * c.gravityScale + 1e-3f);
    EXPECT_NEAR(rb->position().y, o->transform().position().y, 1e-5);
    Destroy(o);
  }
}

TEST_F(PhysicsWorldTest, TransformMovedByCodeCarriesTheBody) {
  auto* o = GameObject::New("hero");
  o->transform().localPosition = {0, 0, 3};
  auto* rb = o->AddComponent<Rigidbody2D>();
  rb->gravityScale = 0;
  rb->velocity = {1, 0};
  Steps(10);
  // The jump must keep the velocity: ten more steps of 0.02 s at speed 1 add 0.2, which gives x =
  // 5.2. The z of 3 has to come through the 2D world unchanged.
  o->transform().localPosition = {5, 5, 3};
  Steps(10);
  EXPECT_NEAR(o->transform().position().x, 5.2f, 1e-3);
  EXPECT_NEAR(o->transform().position().y, 5, 1e-4);
  EXPECT_EQ(o->transform().position().z, 3);
}

TEST_F(PhysicsWorldTest, MovePositionReachesTheTargetInOneStepAndStops) {
  for (auto type : {RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic, RigidbodyType2D::Static}) {
    SCOPED_TRACE(static_cast<int>(type));
    auto* o = GameObject::New("mover");
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->bodyType = type;
    rb->gravityScale = 0;
    rb->MovePosition({1.5f, -0.5f});
    EXPECT_EQ(rb->position(), (Vector2{0, 0}));  // not before the step
    Steps(1);
    EXPECT_NEAR(rb->position().x, 1.5f, 1e-4);
    EXPECT_NEAR(o->transform().position().y, -0.5f, 1e-4);
    // Covering 1.5 units in one step of 0.02 s amounts to a speed of 75. If that speed stayed on
    // the body, these five steps would carry it 7.5 units too far.
    Steps(5);
    EXPECT_NEAR(o->transform().position().x, 1.5f, 1e-4);
    EXPECT_EQ(rb->velocity, (Vector2{0, 0}));
    Destroy(o);
  }
}

TEST_F(PhysicsWorldTest, MovedKinematicTriggerMeetsADynamicBody) {
  auto* blade = Box("blade", {0, 0}, true);
  blade->GetComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
  Box("monster", {3, 0}, false);
  auto* log = blade->AddComponent<Recorder>();
  // Unit boxes touch when their centres are 1 apart, so the blade reaches the monster at about x =
  // 2, near i = 20. The limit of 30 leaves room for a late call and still ends the loop if none
  // comes.
  for (int i = 1; i <= 30 && log->events.empty(); ++i) {
    blade->GetComponent<Rigidbody2D>()->MovePosition({0.1f * i, 0});
    Steps(1);
  }
  ASSERT_FALSE(log->events.empty());
  EXPECT_EQ(log->events.front(), "enter monster");
}

TEST_F(PhysicsWorldTest, ColliderFollowsTheObjectScale) {
  for (float scale : {1.f, 2.f}) {
    SCOPED_TRACE(scale);
    auto* big = Box("big", {0, 0}, true);
    big->transform().localScale = {scale, scale, 1};
    // The probe spans 0.7 to 0.9. The big box reaches 0.5 at scale 1 and misses it, but reaches
    // 1.0 at scale 2 and covers it.
    auto* probe = Box("probe", {0.8f, 0}, true, true, 0.2f);
    auto* log = probe->AddComponent<Recorder>();
    Steps(3);
    EXPECT_EQ(!log->events.empty(), scale == 2.f);
    Destroy(big);
    Destroy(probe);
    Steps(1);
  }
}

TEST_F(PhysicsWorldTest, TurningRoundKeepsAnOverlapGoing) {
  auto* monster = Box("monster", {0, 0}, true);
  monster->GetComponent<BoxCollider2D>()->offset = {0.2f, 0};
  Box("shot", {0, 0}, true, true, 0.5f);
  auto* log = monster->AddComponent<Recorder>();
  Steps(3);
  // The offset box spans -0.3 to 0.7 and, once mirrored, -0.7 to 0.3. The shot, from -0.25 to
  // 0.25, lies inside both, so the overlap never really ends and a second enter would be wrong.
  monster->transform().localScale = {-1, 1, 1};
  Steps(3);
  ASSERT_FALSE(log->events.empty());
  EXPECT_EQ(log->events, Expected("shot", static_cast<int>(log->events.size()) - 1));
}

TEST_F(PhysicsWorldTest, ColliderAddedBeforeItsBodyTravelsWithIt) {
  auto* shot = GameObject::New("shot");
  auto* circle = shot->AddComponent<CircleCollider2D>();
  circle->isTrigger = true;
  circle->radius = 0.1f;
  auto* rb = shot->AddComponent<Rigidbody2D>();
  rb->gravityScale = 0;
  rb->velocity = {4, 0};
  auto* target = Box("target", {2, 0}, false, false, 0.2f);
  auto* log = target->AddComponent<Recorder>();
  // At speed 4 the circle covers 2 units in these 25 steps. It touches the target at x = 1.8,
  // where its radius of 0.1 meets the half width of 0.1, and that is during step 23.
  Steps(25);
  ASSERT_FALSE(log->events.empty());
  EXPECT_EQ(log->events.front(), "enter shot");
  EXPECT_EQ(circle->attachedRigidbody(), rb);
}

TEST_F(PhysicsWorldTest, NonFiniteMovesAreRefused) {
  auto* o = Box("shot", {1, 2}, true);
  auto* rb = o->GetComponent<Rigidbody2D>();
  for (auto type : {RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic}) {
    rb->bodyType = type;
    rb->MovePosition({std::nanf(""), 0});
    Steps(1);
    o->transform().localPosition = {std::numeric_limits<float>::infinity(), 0, 0};
    Steps(1);
    // A bad move is refused as a whole: the finite y of 0 in both attempts is not taken over
    // either, so the body stays where Box() put it.
    EXPECT_EQ(rb->position(), (Vector2{1, 2}));
  }
  EXPECT_TRUE(Log::Contains("non-finite"));
}

// Stands for a tween that advances a body on the physics step, run just before the world.
struct StepMover : EngineSystem {
  Rigidbody2D* body = nullptr;
  // Each target is built on the position the last step left behind, so a move that the world
  // failed to apply in its own step would show up as lost distance.
  void FixedUpdate(float) override { body->MovePosition({body->position().x + 0.1f, body->position().y}); }
};

TEST(PhysicsWorldOrder, AMoverRunBeforeTheWorldAdvancesTheBodyEveryStep) {
  for (auto type : {RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic}) {
    SCOPED_TRACE(static_cast<int>(type));
    Engine engine;
    StepMover mover;
    PhysicsWorld physics;
    // Order matters: the mover is added before the world, so that its target is set when the world
    // steps. Ten steps of 0.1 then end at x = 1.
    engine.AddSystem(&mover);
    engine.AddSystem(&physics);
    auto* o = GameObject::New("hero");
    mover.body = o->AddComponent<Rigidbody2D>();
    mover.body->bodyType = type;
    mover.body->gravityScale = 0;
    for (int i = 0; i < 10; ++i) engine.Frame(Time::fixedDeltaTime);
    EXPECT_NEAR(o->transform().position().x, 1, 1e-4);
  }
}

TEST(PhysicsWorldLifetime, ComponentsOutliveTheWorldSafely) {
  Engine engine;
  GameObject* o = nullptr;
  {
    PhysicsWorld physics;
    o = GameObject::New("body");
    o->AddComponent<BoxCollider2D>();
    // No frame runs before the world goes away, so this move is still waiting when the scope ends.
    o->AddComponent<Rigidbody2D>()->MovePosition({1, 0});
  }
  EXPECT_EQ(PhysicsWorld::Current(), nullptr);
  // Switching the object off and on makes its collider and body go through their enable handling
  // with no world there.
  o->SetActive(false);
  o->SetActive(true);
  o->GetComponent<Rigidbody2D>()->MovePosition({2, 0});  // no world: moves at once
  EXPECT_EQ(o->transform().position().x, 2);
}


TEST_F(PhysicsWorldTest, HeroWalkingByMovePositionStaysOnTheGroundAtRest) {
  auto* ground = Box("ground", {0, -1}, false, false, 1);
  // The ground's top lies at -1 + 0.5 = -0.5, which is where the unit-high hero's underside is at
  // y = 0. The width of 40 keeps the whole walk of 2 units on it.
  ground->GetComponent<BoxCollider2D>()->size = {40, 1};
  auto* hero = Box("hero", {0, 0.01f}, false, true, 1);
  auto* rb = hero->GetComponent<Rigidbody2D>();
  rb->gravityScale = 1;
  rb->freezeRotation = true;
  Steps(50);
  EXPECT_NEAR(hero->transform().position().y, 0, 0.02f);
  for (int i = 0; i < 100; ++i) {
    // The target y is the body's own, so the walk asks for no vertical movement; x ends at 100 *
    // 0.02 = 2.
    rb->MovePosition({0.02f * static_cast<float>(i + 1), rb->position().y});
    Steps(1);
    // Gravity adds about -0.2 to the velocity in each step. The ground has to cancel it every
    // time, or a hero at rest would appear to be falling.
    EXPECT_GE(rb->velocity.y, 0) << "step " << i;
  }
  EXPECT_NEAR(hero->transform().position().x, 2, 1e-3);
  EXPECT_NEAR(hero->transform().position().y, 0, 0.02f);
  for (int i = 0; i < 50; ++i) {
    Steps(1);
    EXPECT_GE(rb->velocity.y, 0) << "resting step " << i;
  }
}

}  // namespace
