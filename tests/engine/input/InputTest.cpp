/*
 * Feeds raw touch, mouse, key and wheel events to the backend and checks what Input reports in
 * each frame. Queued events become visible at the next Step, while the harness gestures such as
 * Press and Release advance frames themselves, so their effect can be checked at once. Mouse and
 * touch feed each other: the mouse shows up as a touch, and the first finger moves the mouse
 * position and the first button.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace {
// What the game's frame callbacks see of the touches, frame by frame.
class TouchLog : public Component {
 public:
  // Takes one snapshot per frame, so the index into frames is the frame number since the last
  // clear.
  void Update() override { frames.push_back(Snapshot()); }
  static std::vector<Touch> Snapshot() {
    std::vector<Touch> touches;
    for (int i = 0; i < Input::touchCount(); ++i) touches.push_back(Input::GetTouch(i));
    return touches;
  }
  std::vector<std::vector<Touch>> frames;
};

class InputTest : public EngineTest {
 protected:
  // Nothing is seen by Input until the caller steps a frame, which lets several events land in the
  // same frame.
  void Queue(InputEvent::Kind kind, int id, Vector2 position = {}) {
    InputEvent e;
    e.kind = kind;
    e.id = id;
    e.position = position;
    harness->backend().Queue(e);
  }
  // The count check does not stop the test, so the phase is still read when the count is wrong.
  static TouchPhase OnlyPhase() {
    EXPECT_EQ(Input::touchCount(), 1);
    return Input::GetTouch(0).phase;
  }
};
}  // namespace

TEST_F(InputTest, ATouchGoesThroughItsPhasesFrameByFrame) {
  harness->Press({100, 200}, 4);
  EXPECT_EQ(OnlyPhase(), TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2{});
  harness->Step();
  EXPECT_EQ(OnlyPhase(), TouchPhase::Stationary);
  harness->MoveTo({130, 160}, 4);
  EXPECT_EQ(OnlyPhase(), TouchPhase::Moved);
  // The change since the previous frame: 130 - 100 = 30 and 160 - 200 = -40.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -40));
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(130, 160));
  harness->Release(4);
  EXPECT_EQ(OnlyPhase(), TouchPhase::Ended);
  // An ended touch stays listed for one frame and is gone in the next.
  harness->Step();
  EXPECT_EQ(Input::touchCount(), 0);

  Queue(InputEvent::Kind::TouchDown, 2, {5, 5});
  harness->Step();
  Queue(InputEvent::Kind::TouchCancel, 2);
  harness->Step();
  EXPECT_EQ(OnlyPhase(), TouchPhase::Canceled);
}

TEST_F(InputTest, APressAndReleaseBetweenTwoFramesAreSeenInTwoFrames) {
  // All three events are queued for one finger before a single frame runs. Each phase needs a
  // frame of its own, so they are spread over three: down at (10, 10), up at (12, 10), then down
  // again at (50, 50). Merging them would lose the first tap.
  Queue(InputEvent::Kind::TouchDown, 0, {10, 10});
  Queue(InputEvent::Kind::TouchUp, 0, {12, 10});
  Queue(InputEvent::Kind::TouchDown, 0, {50, 50});
  harness->Step();
  EXPECT_EQ(OnlyPhase(), TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 10));
  harness->Step();
  EXPECT_EQ(OnlyPhase(), TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(12, 10));
  harness->Step();
  EXPECT_EQ(OnlyPhase(), TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(50, 50));
}

TEST_F(InputTest, FingersAreListedInTheOrderTheyWentDownUnlessMultiTouchIsOff) {
  Queue(InputEvent::Kind::TouchDown, 9, {1, 1});
  Queue(InputEvent::Kind::TouchDown, 3, {2, 2});
  harness->Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 9);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
  // An index past the end logs an error and returns a touch whose finger id is 0.
  EXPECT_EQ(Input::GetTouch(2).fingerId, 0);
  EXPECT_TRUE(harness->LoggedError("Input::GetTouch: index 2 out of bounds"));

  Queue(InputEvent::Kind::TouchUp, 9, {1, 1});
  Queue(InputEvent::Kind::TouchUp, 3, {2, 2});
  // Two frames: the first reports both touches as ended, the second clears them.
  harness->Step(2);
  Input::multiTouchEnabled = false;
  Queue(InputEvent::Kind::TouchDown, 5, {1, 1});
  harness->Step();
  Queue(InputEvent::Kind::TouchDown, 6, {2, 2});
  harness->Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
  Queue(InputEvent::Kind::TouchUp, 5, {1, 1});
  harness->Step(2);
  // Finger 6 is still down, but it went down while finger 5 was the one being tracked, so it stays
  // ignored after 5 lifts.
  EXPECT_EQ(Input::touchCount(), 0) << "a finger that was down already does not take over";
}

TEST_F(InputTest, TheMouseIsTouchZeroAndFollowsTheFirstFinger) {
  Queue(InputEvent::Kind::MouseMove, 0, {300, 400});
  Queue(InputEvent::Kind::MouseDown, 0, {300, 400});
  harness->Step();
  EXPECT_EQ(OnlyPhase(), TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Queue(InputEvent::Kind::MouseMove, 0, {320, 380});
  harness->Step();
  EXPECT_EQ(OnlyPhase(), TouchPhase::Moved);
  // 320 - 300 = 20 and 380 - 400 = -20.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, -20));
  EXPECT_TRUE(Input::GetMouseButton(0));
  Queue(InputEvent::Kind::MouseUp, 0, {320, 380});
  harness->Step();
  EXPECT_EQ(OnlyPhase(), TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  harness->Step();
  EXPECT_EQ(Input::touchCount(), 0);
  // The position stays where the button was released, even with no touch left.
  EXPECT_EQ(Input::mousePosition(), Vector3(320, 380, 0));

  harness->Press({700, 800}, 1);
  // The finger has id 1, so it is being the first one down that counts here, not having id 0.
  EXPECT_EQ(Input::mousePosition(), Vector3(700, 800, 0));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  harness->Release(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, TheBackButtonIsDownForOneFrame) {
  harness->PressEscape();
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
  EXPECT_TRUE(Input::GetKey(Key::Escape));
  harness->Step();
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
  // The release follows by itself in the next frame, without a second call.
  EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
  harness->Step();
  EXPECT_FALSE(Input::GetKey(Key::Escape));
  EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
}

TEST_F(InputTest, APinchMovesTwoFingersApartEvenly) {
  auto* log = GameObject::Create("Log")->AddComponent<TouchLog>();
  harness->Step();
  // Drops the frames logged before the gesture, so that index 0 is its first frame.
  log->frames.clear();
  harness->Pinch({500, 900}, 100, 300, 4);
  ASSERT_EQ(log->frames.size(), 6u);
  // The distance grows by (300 - 100) / 4 = 50 a frame. One frame for the press, four for the
  // moves and one for the release make six, and the release keeps the last distance.
  const float distances[] = {100, 150, 200, 250, 300, 300};
  for (size_t f = 0; f < log->frames.size(); ++f) {
    ASSERT_EQ(log->frames[f].size(), 2u);
    EXPECT_FLOAT_EQ(Vector2::Distance(log->frames[f][0].position, log->frames[f][1].position),
                    distances[f]);
  }
  EXPECT_EQ(log->frames[0][0].phase, TouchPhase::Began);
  // Each finger takes half of the 50, so the second moves 25 along x.
  EXPECT_EQ(log->frames[1][1].deltaPosition, Vector2(25, 0));
  EXPECT_EQ(log->frames[5][0].phase, TouchPhase::Ended);
}

TEST_F(InputTest, TheWheelReportsItsTurnForOneFrame) {
  Queue(InputEvent::Kind::Scroll, 0, {0, 1});
  Queue(InputEvent::Kind::Scroll, 0, {0, 2});
  harness->Step();
  // Turns that arrive within one frame add up: 1 + 2 = 3.
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
  harness->Step();
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2{});
}
