/*
 * Feeds injected mouse, finger, wheel, key, focus and quit events to an offscreen backend and
 * reads the outcome from Input, Engine, a component or the backend itself. Results are read after
 * engine.Step(), so a phase that a test wants to see needs a step of its own. A press and a
 * release injected in separate steps show up as Began and then Ended, and the touch leaves the
 * list one step later.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTree.h"
#include "support/SdlEngine.h"

namespace {
using K = InputEvent::Kind;

class SdlInputTest : public ::testing::Test {
 protected:
  SdlEngine engine{SdlEngine::Offscreen()};
  SdlBackend& backend() { return engine.backend(); }
};

TEST_F(SdlInputTest, TheMouseIsTouchZeroAtTheScreenPoint) {
  backend().InjectMouseMove({300, 700});
  backend().InjectMouseButton({300, 700}, true);
  engine.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_NEAR(Input::GetTouch(0).position.x, 300, 1);
  EXPECT_NEAR(Input::GetTouch(0).position.y, 700, 1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  backend().InjectMouseButton({300, 700}, false);
  engine.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // The touch was still listed in the step that reported Ended; it takes one more step for the
  // count to reach 0.
  engine.Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, AClickOnAButtonRunsItsListeners) {
  Canvas* canvas = UiTree::RootCanvas();
  Image* face = UiTree::ImageRect("Button", canvas->transform(), {-200, 300}, {300, 120});
  int clicks = 0;
  face->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  // The centre comes from the laid-out rectangle, in the same screen points the injected events
  // use, so the test does not depend on how the button is anchored.
  const Vector2 center = face->rectTransform()->ScreenRect().center();
  backend().InjectMouseButton(center, true);
  engine.Step();
  backend().InjectMouseButton(center, false);
  engine.Step();
  EXPECT_EQ(clicks, 1);
  // A press beside it clicks nothing.
  backend().InjectMouseButton(center + Vector2{0, 200}, true);
  engine.Step();
  backend().InjectMouseButton(center + Vector2{0, 200}, false);
  engine.Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(SdlInputTest, FingersAreNumberedFromZeroInTheOrderTheyWentDown) {
  backend().InjectFinger(7001, {200, 500}, K::TouchDown);
  engine.Step();
  backend().InjectFinger(9002, {800, 500}, K::TouchDown);
  engine.Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_NEAR(Input::GetTouch(1).position.x, 800, 1);
  backend().InjectFinger(9002, {700, 520}, K::TouchMove);
  engine.Step();
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  // The delta is new minus old position: 700 - 800 = -100.
  EXPECT_NEAR(Input::GetTouch(1).deltaPosition.x, -100, 1);
  // The first finger lifts: the next one to go down takes its number again.
  backend().InjectFinger(7001, {200, 500}, K::TouchUp);
  // Two steps: the first reports the lifted finger as Ended, the second drops it from the list, so
  // number 0 is free when the next finger goes down.
  engine.Step(2);
  backend().InjectFinger(5003, {400, 400}, K::TouchDown);
  engine.Step();
  ASSERT_EQ(Input::touchCount(), 2);
  // Index and fingerId part ways here: the new finger is second in the list but carries the freed
  // number 0.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

TEST_F(SdlInputTest, CtrlAndTheWheelPinchAboutThePointer) {
  backend().InjectMouseMove({540, 900});
  backend().InjectKey(Key::LeftControl, true);
  backend().InjectWheel(1);
  engine.Step();
  ASSERT_EQ(Input::touchCount(), 2);
  // No wheel input goes into this step, so the distance read next is a baseline, and the growth
  // measured below comes from the further turn of 2.
  engine.Step();
  const float before = Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
  EXPECT_NEAR((Input::GetTouch(0).position.x + Input::GetTouch(1).position.x) / 2, 540, 1);
  backend().InjectWheel(2);
  engine.Step();
  const float after = Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
  EXPECT_GT(after, before);
  // Releasing Ctrl lifts both fingers.
  backend().InjectKey(Key::LeftControl, false);
  engine.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  engine.Step();
  EXPECT_EQ(Input::touchCount(), 0);
  // Without Ctrl the wheel scrolls.
  backend().InjectWheel(-1);
  engine.Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, -1);
}

TEST_F(SdlInputTest, EscapeIsTheBackKey) {
  backend().InjectKey(Key::Escape, true);
  engine.Step();
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
  backend().InjectKey(Key::Escape, false);
  engine.Step();
  EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
}

TEST_F(SdlInputTest, LosingFocusPausesTheGameAndLetsGoOfThePointer) {
  struct Listener : Component {
    std::vector<bool> pauses, focus;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    void OnApplicationFocus(bool hasFocus) override { focus.push_back(hasFocus); }
  };
  auto* listener = GameObject::Create("Listener")->AddComponent<Listener>();
  // The button is never released by the test, so the Ended phase below can only come from the loss
  // of focus.
  backend().InjectMouseButton({100, 100}, true);
  engine.Step();
  backend().InjectFocus(false);
  engine.Step();
  EXPECT_TRUE(Engine::IsPaused());
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  backend().InjectFocus(true);
  engine.Step();
  EXPECT_FALSE(Engine::IsPaused());
  // Comparing whole vectors also catches repeated calls: each change of focus must be reported
  // exactly once, with paused the opposite of focused.
  EXPECT_EQ(listener->pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(listener->focus, (std::vector<bool>{false, true}));
}

TEST_F(SdlInputTest, ClosingTheWindowAsksTheLoopToStop) {
  EXPECT_FALSE(backend().QuitRequested());
  backend().InjectQuit();
  engine.Step();
  EXPECT_TRUE(backend().QuitRequested());
}
}  // namespace
