/*
 * Runs tweens inside a live engine and checks the values they write, their callbacks and the state
 * of their handles. A tween is made by a Tweens call, set up by chained setters, and then advanced
 * by the TweenManager that the fixture adds to the engine as a system. Tests move time forward in
 * fixed frames and compare with values worked out from the easing curve. The later tests cover
 * kills, destroyed targets and calls made from inside callbacks, and the last ones check a missing
 * manager and the curves alone.
 */
#include "engine/tween/Tweens.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/tween/TweenManager.hpp"

namespace engine {
namespace {

// Frames of 1/8 s keep loop ends on exact binary times.
constexpr float kFrame = 0.125f;

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() { engine.AddSystem(&tweens); }

  // Runs whole frames until the time is covered, so 0.25 gives two frames and 0.3 gives three. The
  // small slack stops a rounding error from adding another frame.
  void Advance(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine.Frame(kFrame);
  }
  float x() const { return object->transform().localPosition.x; }

  // Members are built in this order and destroyed in reverse, so the engine exists before the
  // object is created and outlives the manager.
  Engine engine;
  TweenManager tweens;
  GameObject* object = GameObject::New("mover");
};

struct LoopCase {
  LoopType type;
  int loops;
  std::vector<std::pair<float, float>> timeAndX;  // seconds since start, local x then
};

TEST_F(TweenTest, LoopsRestartOrPlayBackAndCallBackPerLoop) {
  // At 1.25 s the second loop is a quarter done: Restart stands at 0.25, while Yoyo is on its way
  // back at 1 - 0.25 = 0.75. An even number of yoyo loops therefore ends at 0. The last times lie
  // past the end, or on it, and show the resting value.
  const LoopCase cases[] = {
      {LoopType::Restart, 3, {{0.25f, 0.25f}, {1.25f, 0.25f}, {2.75f, 0.75f}, {4.f, 1.f}}},
      {LoopType::Yoyo, 3, {{0.25f, 0.25f}, {1.25f, 0.75f}, {2.75f, 0.75f}, {4.f, 1.f}}},
      {LoopType::Yoyo, 2, {{0.5f, 0.5f}, {1.75f, 0.25f}, {3.f, 0.f}}},
  };
  for (const LoopCase& c : cases) {
    // The start value is read from the object, and the case before may have left it at 1.
    object->transform().localPosition.x = 0;
    int steps = 0, completes = 0;
    Tweens::LocalMoveX(object->transform(), 1.f, 1.f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    float now = 0;
    for (auto [time, expected] : c.timeAndX) {
      Advance(time - now);
      now = time;
      EXPECT_FLOAT_EQ(x(), expected) << c.loops << " loops at " << time;
    }
    // The last loop counts as a step as well, so three loops give three step calls besides the
    // single completion.
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tweens.activeCount(), 0u);
  }
}

TEST_F(TweenTest, EndlessYoyoNeverCompletes) {
  int steps = 0;
  bool completed = false;
  Tween drift = Tweens::LocalMoveX(object->transform(), -50.f, 1.f)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Yoyo)
                    .OnStepComplete([&] { ++steps; })
                    .OnComplete([&] { completed = true; });
  // Ten loops are over and the eleventh runs forwards again, so half way through it x is -25.
  Advance(10.5f);
  EXPECT_FLOAT_EQ(x(), -25.f);
  EXPECT_EQ(steps, 10);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(drift.IsPlaying());
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenItEnds) {
  Tweens::LocalMoveX(object->transform(), 3.f, 1.f).SetDelay(0.5f);
  Advance(0.25f);
  object->transform().localPosition.x = 1;  // moved during the delay: the tween starts from here
  Advance(0.25f);
  EXPECT_FLOAT_EQ(x(), 1.f);
  // The start was 1, so half time gives 1 + 0.75 * (3 - 1) = 2.5. A start read at creation would
  // give 2.25.
  Advance(0.5f);
  EXPECT_FLOAT_EQ(x(), 2.5f);  // default ease, out-quadratic: three quarters of the way at half time
  Advance(0.5f);
  EXPECT_FLOAT_EQ(x(), 3.f);
}

TEST_F(TweenTest, SpeedBasedDurationComesFromTheDistanceAtStart) {
  object->transform().localPosition.x = 1;
  bool done = false;
  Tweens::LocalMoveX(object->transform(), 5.f, 2.f)  // 4 units at 2 per second
      .SetSpeedBased()
      .SetEase(Ease::Linear)
      .OnComplete([&] { done = true; });
  Advance(1.f);
  EXPECT_FLOAT_EQ(x(), 3.f);
  // 1.875 s of 2 s have passed, one frame short of the end.
  Advance(0.875f);
  EXPECT_FALSE(done);
  Advance(0.125f);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(x(), 5.f);
}

TEST_F(TweenTest, KillStopsWhereItStandsOrCompletesToTheEnd) {
  struct Case {
    bool complete;
    LoopType type;
    float expectedX;
    int completes;
  };
  const Case cases[] = {
      {false, LoopType::Restart, 0.5f, 0},
      {true, LoopType::Restart, 1.f, 1},
      {true, LoopType::Yoyo, 0.f, 1},  // two yoyo loops end back at the start
  };
  for (const Case& c : cases) {
    object->transform().localPosition.x = 0;
    int completes = 0;
    Tween t = Tweens::LocalMoveX(object->transform(), 1.f, 1.f)
                  .SetEase(Ease::Linear)
                  .SetLoops(2, c.type)
                  .OnComplete([&] { ++completes; });
    Advance(0.5f);
    // Without the flag the value stays at 0.5 and OnComplete is not called. With it the tween
    // jumps to the value its last loop would end on and calls OnComplete once.
    Tweens::Kill(object->transform(), c.complete);
    Advance(1.f);
    EXPECT_FLOAT_EQ(x(), c.expectedX) << c.complete;
    EXPECT_EQ(completes, c.completes);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenTest, KillByObjectTakesValuesTooButKillByTransformDoesNot) {
  int counter = 0;
  // Starts one tween tied to the object itself and one tied to its transform, and returns the
  // handle of the second.
  auto start = [&] {
    Tweens::Int(*object, [&] { return counter; }, [&](int v) { counter = v; }, 100, 1.f);
    return Tweens::LocalMoveX(object->transform(), 1.f, 1.f);
  };
  Tween move = start();
  Tweens::Kill(object->transform());
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(tweens.activeCount(), 1u);
  // Killing by object also reaches the counter tween, which killing by transform left running. No
  // frame has passed yet, so the counter must still be 0.
  Tweens::Kill(*object);
  EXPECT_EQ(tweens.activeCount(), 0u);
  Advance(1.f);
  EXPECT_EQ(counter, 0);
}

TEST_F(TweenTest, TweensFollowASwappedInTransform) {
  Tweens::LocalMoveX(object->transform(), 1.f, 1.f).SetEase(Ease::Linear);
  Tween spin = Tweens::LocalRotateZ(object->transform(), 90.f, 1.f);
  Advance(0.5f);
  // The tweens have to find the transform through its object, since the one they were started with
  // is replaced half way. The move goes on to 0.75, its value for 0.75 s, and a kill by the new
  // transform still finds the spin.
  object->ReplaceTransform(std::make_unique<Transform>(*object));
  Advance(0.25f);
  EXPECT_FLOAT_EQ(x(), 0.75f);
  Tweens::Kill(object->transform());
  EXPECT_FALSE(spin.IsActive());
}

TEST_F(TweenTest, HandleKillsOneTweenAndIsInertAfterwards) {
  Tween a = Tweens::LocalMoveX(object->transform(), 1.f, 1.f).SetEase(Ease::Linear);
  Tweens::LocalMoveY(object->transform(), 1.f, 1.f).SetEase(Ease::Linear);
  Advance(0.5f);
  a.Kill();
  // The handle is dead after the first kill, so this must not jump to the end, and the setters
  // below must do nothing yet still chain. The tween on y shares the target and has to finish.
  a.Kill(true);
  a.SetLoops(3).OnComplete([] { FAIL(); });
  Advance(1.f);
  EXPECT_FLOAT_EQ(x(), 0.5f);
  EXPECT_FLOAT_EQ(object->transform().localPosition.y, 1.f);
  EXPECT_FALSE(Tween{}.IsActive());
}

// Angles in degrees: the starting angle, the requested end, and the angles expected after half and
// the whole duration.
struct SpinCase {
  float from, to;
  RotateMode mode;
  float atHalf, atEnd;
};

TEST_F(TweenTest, RotationTurnsBeyond360OrTakesTheShortWay) {
  // FastBeyond360 first brings the start into one turn: -1575 + 5 * 360 = 225, and half way to
  // -1710 is -742.5. Fast takes the shorter way and may leave the 0 to 360 range: from 350 to 10
  // is +20, so it ends at 370, and from 10 to 350 is -20, so it ends at -10.
  const SpinCase cases[] = {
      {0, 720, RotateMode::FastBeyond360, 360, 720},
      {0, 1360, RotateMode::FastBeyond360, 680, 1360},
      {-1575, -1710, RotateMode::FastBeyond360, -742.5f, -1710},  // starts from 225: a full spin again
      {0, 720, RotateMode::Fast, 0, 0},
      {350, 10, RotateMode::Fast, 360, 370},
      {10, 350, RotateMode::Fast, 0, -10},
  };
  for (const SpinCase& c : cases) {
    object->transform().localEulerZ = c.from;
    Tweens::LocalRotateZ(object->transform(), c.to, 1.f, c.mode).SetEase(Ease::Linear);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(object->transform().localEulerZ, c.atHalf) << c.from << " to " << c.to;
    Advance(0.5f);
    EXPECT_FLOAT_EQ(object->transform().localEulerZ, c.atEnd) << c.from << " to " << c.to;
  }
}

TEST_F(TweenTest, SpinningWithRestartLoopsTurnsFromZeroEachTime) {
  Tweens::LocalRotateZ(object->transform(), 1360, 1.f, RotateMode::FastBeyond360)
      .SetEase(Ease::Linear)
      .SetLoops(-1);
  // A quarter into the third loop the angle is 1360 / 4 = 340. The loops reuse the first start of
  // 0; a start read again at each loop would begin from the end angle of the one before.
  Advance(2.25f);
  EXPECT_FLOAT_EQ(object->transform().localEulerZ, 340.f);
}

TEST_F(TweenTest, ScaleWholeAndUniform) {
  Tweens::Scale(object->transform(), Vector3{2, 3, 1}, 1.f);
  Advance(1.f);
  EXPECT_EQ(object->transform().localScale, (Vector3{2, 3, 1}));
  // A single number sets all three axes, z included.
  Tweens::Scale(object->transform(), 0.f, 0.5f);
  Advance(0.5f);
  EXPECT_EQ(object->transform().localScale, Vector3::zero());
}

TEST_F(TweenTest, WorldMovesFollowTheParent) {
  GameObject* child = GameObject::New("child", &object->transform());
  object->transform().localPosition = {10, 0, 0};
  Tweens::Move(child->transform(), Vector3{12, 4, 0}, 1.f);
  Advance(1.f);
  // The target is a world position, so the parent's 10 is taken off: 12 - 10 = 2.
  EXPECT_EQ(child->transform().localPosition, (Vector3{2, 4, 0}));
  Tweens::MoveY(child->transform(), 44.f, 1.f).SetLoops(2, LoopType::Yoyo);
  // One second is the end of the first loop, where the yoyo has reached 44 and not yet turned
  // back. MoveY leaves x and z as they were.
  Advance(1.f);
  EXPECT_EQ(child->transform().position(), (Vector3{12, 44, 0}));
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  object->transform().localPosition.x = 1;
  // The end becomes 1 + 2 = 3, where an absolute end would be 2.
  Tweens::LocalMoveX(object->transform(), 2.f, 1.f).SetRelative();
  Advance(1.f);
  EXPECT_FLOAT_EQ(x(), 3.f);
}

// Tags whole and balanced, UTF-8 sequences complete.
bool IsValidRichText(const std::string& s) {
  // Names of the tags still open, innermost last. A closing tag must match the last one, and the
  // list must be empty at the end.
  std::vector<std::string> open;
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    // Here every opening bracket has to begin a tag, so the text under test must not hold a bare
    // one.
    if (c == '<') {
      size_t end = s.find('>', i);
      if (end == std::string::npos) return false;
      std::string tag = s.substr(i + 1, end - i - 1);
      if (tag[0] == '/') {
        if (open.empty() || open.back() != tag.substr(1)) return false;
        open.pop_back();
      } else {
        // The name stops at the equals sign, so color=#65DB8C is kept as color and matches its
        // closing tag. Without an equals sign find returns npos and the whole tag is kept.
        open.push_back(tag.substr(0, tag.find('=')));
      }
      i = end + 1;
      continue;
    }
    // The lead byte gives the length of the sequence: 0xE6 lies between 0xE0 and 0xF0, so it takes
    // three bytes. The bytes after it must have 10 as their top bits.
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return open.empty();
}

TEST_F(TweenTest, TypedTextStepsAreValidRichTextAndEndExact) {
  const std::string line = "战力:<color=#65DB8C> +12</color>点";
  std::vector<std::string> seen;
  bool done = false;
  Tweens::Text(*object, [&](const std::string& s) { seen.push_back(s); }, line, 1.f)
      .SetEase(Ease::Linear)
      .OnComplete([&] { done = true; });
  // 64 frames of 1/64 s add up to exactly one second, with no rounding to delay the end.
  for (int i = 0; i < 64; ++i) engine.Frame(1.f / 64);
  ASSERT_TRUE(done);
  ASSERT_FALSE(seen.empty());
  for (const auto& s : seen) EXPECT_TRUE(IsValidRichText(s)) << s;
  // The text has 8 visible characters for 64 frames, so most frames change nothing. Strict growth
  // holds because the setter is not called again with the same text.
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i].size(), seen[i - 1].size());
  EXPECT_EQ(seen.back(), line);
}

TEST_F(TweenTest, TypedTextIntoAString) {
  std::string story = "old";
  Tweens::Text(*object, &story, "abcd", 1.f).SetEase(Ease::Linear);
  Advance(0.5f);
  EXPECT_EQ(story, "ab");
  Advance(0.5f);
  EXPECT_EQ(story, "abcd");
}

TEST_F(TweenTest, CounterEndsExactlyEvenBeyondFloatPrecision) {
  int power = 7;
  std::vector<int> steps;
  // A float holds whole numbers exactly up to 16777216, and the one nearest to 123456789 is
  // 123456792. The end value therefore has to be written as an int and not as the result of float
  // arithmetic.
  Tweens::Int(*object, [&] { return power; }, [&](int v) { power = v; }, 123456789, 2.f)
      .SetDelay(0.5f)
      .OnUpdate([&] { steps.push_back(power); });
  Advance(1.f);
  ASSERT_FALSE(steps.empty());
  EXPECT_GT(power, 7);
  EXPECT_LT(power, 123456789);
  Advance(1.5f);
  EXPECT_EQ(power, 123456789);
}

TEST_F(TweenTest, FloatThroughGetterAndSetter) {
  float volume = 1;
  Tweens::Float(*object, [&] { return volume; }, [&](float v) { volume = v; }, 0.f, 1.f)
      .SetEase(Ease::InQuad);
  Advance(0.5f);
  // InQuad has covered 0.5 * 0.5 = 0.25 of the way, so the volume is 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(volume, 0.75f);
}

TEST_F(TweenTest, TweenDiesWithItsDestroyedTarget) {
  std::string text;
  bool called = false;
  Tween move = Tweens::LocalMoveX(object->transform(), 1.f, 1.f).OnComplete([&] { called = true; });
  // The object is destroyed at 0.25 s, so this tween is still in its delay while the move is
  // already running. Both have to end without a callback.
  Tweens::Text(*object, &text, "abc", 1.f).OnUpdate([&] { called = true; }).SetDelay(0.5f);
  Advance(0.25f);
  Destroy(object);
  EXPECT_FALSE(move.IsActive());
  Advance(2.f);  // the object is freed by now; a tween touching it would be caught by the sanitizer
  EXPECT_FALSE(called);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, TweensStartedInACallbackBeginNextUpdate) {
  GameObject* other = GameObject::New("other");
  Tween second;
  // The duration is one frame, so the callback runs inside the first update. The tween it starts
  // must stay at 0 for that update and take its first step in the next.
  Tweens::LocalMoveX(object->transform(), 1.f, 0.125f).OnComplete([&] {
    second = Tweens::LocalMoveX(other->transform(), 1.f, 1.f).SetEase(Ease::Linear);
  });
  engine.Frame(kFrame);
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_FLOAT_EQ(other->transform().localPosition.x, 0.f);
  engine.Frame(kFrame);
  EXPECT_FLOAT_EQ(other->transform().localPosition.x, 0.125f);
}

TEST_F(TweenTest, KillingInsideCallbacksIsSafe) {
  GameObject* other = GameObject::New("other");
  // Turns false once the object is destroyed, so it can be tested where the raw pointer could not.
  Ref<GameObject> otherRef(other);
  int updates = 0;
  Tween self;
  // The callback takes self by reference, because the handle is assigned after the callback is
  // set. Its kills hit a tween not yet updated, then the running tween itself, then the y tween on
  // the same object, whose completion destroys the other object in the middle of the update.
  self = Tweens::LocalMoveX(object->transform(), 1.f, 1.f).OnUpdate([&] {
    ++updates;
    Tweens::Kill(other->transform());
    self.Kill(true);
    Tweens::Kill(*object, true);
  });
  Tween victim = Tweens::LocalMoveX(other->transform(), 1.f, 1.f);
  Tweens::LocalMoveY(object->transform(), 1.f, 1.f).OnComplete([&] { Destroy(other); });
  Advance(1.f);
  // Completing from inside its own update must not call OnUpdate again.
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(victim.IsActive());
  EXPECT_FLOAT_EQ(x(), 1.f);
  EXPECT_FLOAT_EQ(object->transform().localPosition.y, 1.f);
  EXPECT_FALSE(otherRef);
}

TEST_F(TweenTest, AutoKillOffKeepsAFinishedTweenForRestart) {
  Tween t = Tweens::LocalMoveX(object->transform(), 1.f, 0.5f).SetEase(Ease::Linear).SetAutoKill(false);
  Advance(1.f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  // Restart puts x back to the start at once, before another frame runs. With the default auto
  // kill the handle would already be inactive here.
  t.Restart();
  EXPECT_FLOAT_EQ(x(), 0.f);
  Advance(0.25f);
  EXPECT_FLOAT_EQ(x(), 0.5f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
  GameObject* other = GameObject::New("other");
  Time::timeScale = 0;
  // SetUpdate(true) makes this tween follow real time. The other one follows scaled time, which
  // stands still at scale 0.
  Tweens::LocalMoveX(object->transform(), 1.f, 1.f).SetUpdate(true);
  Tweens::LocalMoveX(other->transform(), 1.f, 1.f);
  Advance(1.f);
  EXPECT_FLOAT_EQ(x(), 1.f);
  EXPECT_FLOAT_EQ(other->transform().localPosition.x, 0.f);
}

TEST(TweenWithoutManagerTest, LogsAndHandsBackAnInertHandle) {
  Engine engine;
  GameObject* object = GameObject::New("lonely");
  Log::Clear();
  Tween t = Tweens::LocalMoveX(object->transform(), 1.f, 1.f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(Log::Contains("without a tween manager"));
  // Killing has to return normally as well when there is no manager.
  Tweens::Kill(*object);
}

struct EaseCase {
  Ease ease;
  float atHalf;
};

TEST(EasingTest, CurvesAtTheirEndsAndMiddle) {
  // An Out curve mirrors its In curve: OutQuad at half is 1 - 0.5 * 0.5 = 0.75, and OutCubic is 1
  // - 0.125 = 0.875.
  const EaseCase cases[] = {
      {Ease::Linear, 0.5f},    {Ease::InQuad, 0.25f},    {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f}, {Ease::InCubic, 0.125f},  {Ease::OutCubic, 0.875f},
      {Ease::InOutSine, 0.5f}, {Ease::OutBounce, 0.765625f},
  };
  for (const EaseCase& c : cases)
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f) << static_cast<int>(c.ease);
  // Relies on the curves being numbered from 0 without gaps and on InOutBounce being the last. A
  // curve added after it would not be tested.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(e), 0.f), 0.f) << e;
    EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(e), 1.f), 1.f) << e;
  }
  // OutBack overshoots before it settles, so results must not be clamped to 1.
  EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.f);
}

}  // namespace
}  // namespace engine
