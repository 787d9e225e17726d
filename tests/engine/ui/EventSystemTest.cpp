/*
 * Puts buttons, images and labels on the canvas, feeds pointer events at screen pixels and checks
 * who receives them. A press and release go in through PointerDown and PointerUp, and the tests
 * then step the engine or call events.Input() before they look at click counters, taps or UI press
 * counts. Later tests use ClickObject, which picks its own aim point on an object and either
 * clicks it or gives a reason why it can't. Creation order matters throughout, since a later
 * sibling covers an earlier one.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/UiFixture.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UI.hpp"

using namespace engine;

namespace {

// Screen pixels with the default 1080 x 1920 screen: canvas point + (540, 960).
constexpr float kCx = 540, kCy = 960;

class EventSystemTest : public UiFixture {
 protected:
  // An image button centred at a canvas point, counting its clicks.
  Button* MakeButton(const char* name, Vector2 at, Vector2 size, int& clicks, Transform* parent = nullptr) {
    // Without a parent the button becomes the newest child of the canvas root, so the order of
    // MakeButton calls decides which button covers which.
    GameObject* go = UI::NewObject(name, parent ? parent : &Canvas::Root().transform());
    auto* rt = AddRect(go);
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(at);
    // The image is what the pointer hits: once it is disabled or no longer a raycast target,
    // presses pass through the button.
    go->AddComponent<Image>();
    auto* b = go->AddComponent<Button>();
    // The listener keeps a reference to the counter, so the counter must live for as long as the
    // button can be clicked.
    b->onClick.AddListener([&clicks] { ++clicks; });
    return b;
  }
  // Runs a frame with the pointer still down, so a test can look at pressed() before the release.
  void Press(float x, float y) {
    events.PointerDown(x, y);
    engine.Step(1 / 60.0);
  }
  void Release(float x, float y) {
    events.PointerUp(x, y);
    engine.Step(1 / 60.0);
  }
  // Both halves of the click arrive before the same frame, which must still count as one full
  // click.
  void Tap(float x, float y) {
    events.PointerDown(x, y);
    events.PointerUp(x, y);
    engine.Step(1 / 60.0);
  }
  int back = 0, front = 0;
};

TEST_F(EventSystemTest, ClickGoesToTheTopmostTargetOnly) {
  MakeButton("Back", {0, 0}, {600, 600}, back);
  MakeButton("Front", {0, 0}, {200, 200}, front);
  Tap(kCx, kCy);
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 0);
  // 250 px right of the centre is beyond Front's half width of 100 but within Back's 300.
  Tap(kCx + 250, kCy);
  EXPECT_EQ(back, 1);

  // A later sibling draws on top: moving Back last makes it take the centre.
  Canvas::Root().transform().Find("Back")->SetAsLastSibling();
  Tap(kCx, kCy);
  EXPECT_EQ(back, 2);
  EXPECT_EQ(front, 1);
}

TEST_F(EventSystemTest, ChildTargetsClickTheirButtonAndCoverTheirParent) {
  Button* b = MakeButton("Back", {0, 0}, {600, 600}, back);
  auto* label = UI::NewObject("Label", &b->transform())->AddComponent<Text>();
  // The label has to be a target itself for this check: the press then lands on the text, and the
  // click must still reach the button above it in the tree.
  label->raycastTarget = true;
  AddRect(&label->gameObject())->sizeDelta = {100, 100};
  Tap(kCx, kCy);
  EXPECT_EQ(back, 1);
  int inner = 0;
  // Inner is added after the label and so lies over it. Having a button of its own, it takes the
  // click and Back's count stays at 1.
  MakeButton("Inner", {0, 0}, {100, 100}, inner, &b->transform());
  Tap(kCx, kCy);
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(back, 1);
}

TEST_F(EventSystemTest, ReleaseElsewhereDoesNotClick) {
  MakeButton("Back", {0, 0}, {600, 600}, back);
  Button* f = MakeButton("Front", {0, 0}, {200, 200}, front);
  Press(kCx, kCy);
  EXPECT_TRUE(f->pressed());
  // This release is over Back, which never had the press, so neither button may click. The second
  // try releases at (1040, 1860), outside both.
  Release(kCx + 250, kCy);
  EXPECT_FALSE(f->pressed());
  Press(kCx, kCy);
  Release(kCx + 500, kCy + 900);
  EXPECT_EQ(front, 0);
  EXPECT_EQ(back, 0);
}

TEST_F(EventSystemTest, APressWithoutReleaseIsDroppedByTheNextPress) {
  Button* b = MakeButton("Back", {0, 0}, {600, 600}, back);
  Button* f = MakeButton("Front", {400, 0}, {100, 100}, front);
  Press(kCx, kCy);
  // Front spans 350 to 450 in x and Back ends at 300, so this second press can't touch Back. It
  // must clear Back's pressed state, and the release over Back then belongs to a press that began
  // on Front.
  Press(kCx + 400, kCy);
  EXPECT_FALSE(b->pressed());
  Release(kCx, kCy);
  EXPECT_EQ(back, 0);
  EXPECT_FALSE(f->pressed());
}

TEST_F(EventSystemTest, SkippedTargetsLetThePointerThrough) {
  struct Case {
    const char* what;
    void (*spoil)(Button& front);
  };
  const Case cases[] = {
      {"inactive", [](Button& b) { b.gameObject().SetActive(false); }},
      {"not a raycast target", [](Button& b) { b.gameObject().GetComponent<Image>()->raycastTarget = false; }},
      {"image disabled", [](Button& b) { b.gameObject().GetComponent<Image>()->SetEnabled(false); }},
      {"scaled flat", [](Button& b) { b.transform().localScale = {0, 0, 1}; }},
      {"parent inactive", [](Button& b) { b.transform().parent()->gameObject().SetActive(false); }},
  };
  for (auto& c : cases) {
    int clicks = 0;
    // The holder gives the last case a parent to switch off without touching the canvas root, and
    // destroying it removes the button too, before its counter goes out of scope.
    GameObject* holder = UI::NewObject("Holder", &Canvas::Root().transform());
    c.spoil(*MakeButton("Front", {0, 0}, {200, 200}, clicks, &holder->transform()));
    events.PointerDown(kCx, kCy);
    events.PointerUp(kCx, kCy);
    events.Input();
    EXPECT_EQ(clicks, 0) << c.what;
    EXPECT_FALSE(events.IsPointerOverUI(kCx, kCy)) << c.what;
    // The press must come out as a tap, not just miss the button. Taking it here also empties the
    // list for the next case.
    EXPECT_EQ(events.TakeTaps().size(), 1u) << c.what;
    Destroy(holder);
  }
}

// Unlike the skipped targets above, a button that is not interactable still stops the pointer: no
// click, but no tap for whatever lies behind the UI either.
TEST_F(EventSystemTest, NotInteractableButtonSwallowsThePress) {
  MakeButton("Front", {0, 0}, {200, 200}, front)->interactable = false;
  events.PointerDown(kCx, kCy);
  events.PointerUp(kCx, kCy);
  events.Input();
  EXPECT_EQ(front, 0);
  EXPECT_TRUE(events.TakeTaps().empty());
}

TEST_F(EventSystemTest, PressesOutsideTheUiBecomeTapsForOneFrameAndOnItAreCounted) {
  MakeButton("Front", {0, 0}, {200, 200}, front);
  // Front covers x 440 to 640 and y 860 to 1060, so (10, 20) is a tap and the second press,
  // handled in the same Input call, is a UI press.
  events.PointerDown(10, 20);
  events.PointerUp(10, 20);
  events.PointerDown(kCx, kCy);
  events.PointerUp(kCx, kCy);
  events.Input();
  auto taps = events.TakeTaps();
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0], (Vector2{10, 20}));
  EXPECT_TRUE(events.TakeTaps().empty());
  EXPECT_EQ(front, 1);
  EXPECT_EQ(events.TakeUIPresses(), 1) << "the press on the button is counted as a UI press";
  EXPECT_EQ(events.TakeUIPresses(), 0);

  Tap(30, 40);  // nobody takes it during the frame
  engine.Step(1 / 60.0);
  EXPECT_TRUE(events.TakeTaps().empty());
}

TEST_F(EventSystemTest, PointerOverUiFollowsTheLatestPosition) {
  MakeButton("Front", {0, 0}, {200, 200}, front);
  events.PointerMove(kCx, kCy);
  events.Input();
  EXPECT_TRUE(events.IsPointerOverUI());
  EXPECT_FALSE(events.PointerHeld());
  // No PointerMove comes first: the press alone must update the position, and with no release the
  // pointer stays held.
  events.PointerDown(5, 5);
  events.Input();
  EXPECT_FALSE(events.IsPointerOverUI());
  EXPECT_TRUE(events.PointerHeld());
  EXPECT_EQ(events.pointerPosition(), (Vector2{5, 5}));
}

TEST_F(EventSystemTest, HitTestRespectsScaleAndRotation) {
  Button* b = MakeButton("Wide", {0, 0}, {400, 100}, front);
  // Half of 400 leaves 100 px on either side of the centre, so 150 misses and 90 hits. After the
  // quarter turn the long side runs along y: 90 px sideways is now beyond the half height of 50,
  // while 90 px along y hits.
  b->transform().localScale = {0.5f, 1, 1};
  EXPECT_FALSE(events.IsPointerOverUI(kCx + 150, kCy));
  EXPECT_TRUE(events.IsPointerOverUI(kCx + 90, kCy));
  b->transform().localEulerZ = 90;
  EXPECT_FALSE(events.IsPointerOverUI(kCx + 90, kCy));
  EXPECT_TRUE(events.IsPointerOverUI(kCx, kCy + 90));
}

TEST_F(EventSystemTest, ClickObjectGoesThroughTheHitTestAndSaysWhyItFails) {
  Button* target = MakeButton("Target", {200, 0}, {200, 200}, front);
  GameObject* plain = UI::NewObject("Plain", &Canvas::Root().transform());
  struct Case {
    const char* what;
    GameObject* object;
    void (*prepare)(Button& target);
    std::string reason;
  };
  const Case cases[] = {
      {"plain object", plain, [](Button&) {}, "'Plain' is not a button"},
      {"inactive", &target->gameObject(), [](Button& b) { b.gameObject().SetActive(false); }, "'Target' is not active"},
      {"not interactable", &target->gameObject(), [](Button& b) { b.interactable = false; }, "'Target' is not interactable"},
      {"covered", &target->gameObject(),
       [](Button& b) {
         // The cover reaches 1000 px each way from the centre and the target only x 100 to 300, so
         // no part of the target is left to aim at.
         auto* cover = UI::NewObject("Cover", b.transform().parent());
         AddRect(cover)->sizeDelta = {2000, 2000};
         cover->AddComponent<Image>();
       },
       "'Target' is covered by 'Cover'"},
  };
  for (auto& c : cases) {
    c.prepare(*target);
    std::string why;
    EXPECT_FALSE(events.ClickObject(*c.object, &why)) << c.what;
    EXPECT_EQ(why, c.reason) << c.what;
    // The cases share one target, so whatever a case changed is put back before the next.
    target->gameObject().SetActive(true);
    target->interactable = true;
    // No frame is stepped before the final click, so a destroyed cover must stop blocking at once.
    if (auto* cover = Canvas::Root().transform().Find("Cover")) Destroy(&cover->gameObject());
  }
  EXPECT_EQ(front, 0);
  std::string why;
  EXPECT_TRUE(events.ClickObject(target->gameObject(), &why)) << why;
  EXPECT_EQ(front, 1);
}

// A backdrop button under a card that covers its centre: the click aims at a part still in view,
// however thin (a grid of fixed cells steps over a 24 px strip),
// also when most of the backdrop lies off the screen.
TEST_F(EventSystemTest, ClickObjectAimsAtAVisiblePointWhenTheCentreIsCovered) {
  struct Case {
    const char* what;
    Vector2 backdrop;
    Vector2 cardAt, cardSize;
  };
  // In the second case the card covers y -860 to 960 of a screen that starts at -960, which leaves
  // a strip 100 px high. In the third it starts at -936 and leaves 24.
  const Case cases[] = {
      {"a card over the middle", {1080, 1920}, {0, 0}, {860, 760}},
      {"only a strip along the bottom of the screen in view", {20000, 20000}, {0, 50}, {1080, 1820}},
      {"a strip 24 px high along the bottom", {1080, 1920}, {0, 12}, {1080, 1896}},
      {"a strip 24 px wide along the left", {1080, 1920}, {12, 0}, {1056, 1920}},
  };
  for (const auto& c : cases) {
    Button* backdrop = MakeButton("Backdrop", {0, 0}, c.backdrop, back);
    GameObject* card = UI::NewObject("Card", &Canvas::Root().transform());
    AddRect(card)->sizeDelta = c.cardSize;
    AddRect(card)->SetAnchoredPosition(c.cardAt);
    card->AddComponent<Image>();
    std::string why;
    EXPECT_TRUE(events.ClickObject(backdrop->gameObject(), &why)) << c.what << ": " << why;
    EXPECT_EQ(back, 1) << c.what;
    Vector2 at = events.pointerPosition();
    // A backdrop of 20000 x 20000 reaches far past the screen, so a point on it need not be one a
    // real pointer could press.
    EXPECT_TRUE(at.x >= 0 && at.x <= 1080 && at.y >= 0 && at.y <= 1920) << c.what << ": the press is on the screen";
    Graphic* under = events.Raycast(at);
    EXPECT_TRUE(under && &under->gameObject() == &backdrop->gameObject()) << c.what << ": the press hit the backdrop";
    Destroy(&backdrop->gameObject());
    Destroy(card);
    engine.Step(1 / 60.0);
    back = 0;
  }
}

TEST_F(EventSystemTest, ClickObjectAimsAtTheCentreWheneverItReachesTheObject) {
  Button* target = MakeButton("Target", {200, 0}, {200, 200}, front);
  // Corner covers x 100 to 150 and y 50 to 100, one corner of the target. The centre at (200, 0)
  // stays clear, so the aim must be exactly there and not at some other visible point.
  GameObject* corner = UI::NewObject("Corner", &Canvas::Root().transform());
  AddRect(corner)->sizeDelta = {50, 50};
  AddRect(corner)->SetAnchoredPosition({125, 75});
  corner->AddComponent<Image>();
  ASSERT_TRUE(events.ClickObject(target->gameObject()));
  EXPECT_EQ(events.pointerPosition(), (Vector2{kCx + 200, kCy}));
  EXPECT_EQ(front, 1);
}

}  // namespace
