// The tutorial's interface pieces as the game window holds them: hands, pinch hands and the
// continue widget, built by their layout and driven through the headless harness.
#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/ActiveObject.h"
#include "game/scenes/TutorialLayout.h"
#include "game/tutorial/TutorialContinue.h"
#include "game/tutorial/TutorialHand.h"
#include "game/tutorial/TutorialHandsPair.h"
#include "game/tutorial/TutorialUI.h"
#include "game/tutorial/TutorialZoomingHands.h"
#include "game/tutorial/TutorialZoomingHandsPair.h"
#include "support/EngineTest.h"

namespace {
// Builds the pieces on a bare canvas for each test, with no level running, so the tests call the
// pieces' own methods directly.
class TutorialPiecesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A frame of 1/64 s adds up without rounding in binary: 0.5 s is exactly 32 frames and 0.75 s
    // is 48, which keeps the timing checks below repeatable.
    harness->SetFrameDelta(1.0 / 64.0);
    GameObject::Create("ActiveObject")->AddComponent<ActiveObject>();
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    Canvas::SyncRootCanvases();
    ui = TutorialLayout::Build(static_cast<RectTransform*>(canvas->transform()));
    harness->Step();
  }
  const TutorialReferences& Pieces() const { return ui->References(); }
  TutorialHand& Hand() const { return *Pieces().firstHandsPair->handFirst; }
  // A hand has two transforms that can pulse, its own and its image's. The tests read both to tell
  // which one moved.
  Transform& HandImage() const { return *Hand().handImage->transform(); }

  TutorialUI* ui = nullptr;
};

TEST_F(TutorialPiecesTest, StoppingAHandThatNeverPulsedOnlyHidesIt) {
  TutorialHand& hand = Hand();
  hand.gameObject()->SetActive(true);
  hand.SetPosition({300, 700, 0});
  // StopScaling comes with no StartScaling before it, so there is no pulse to end: the hand must
  // hide while its position and its image's scale stay untouched.
  hand.StopScaling();
  EXPECT_FALSE(hand.gameObject()->activeSelf());
  EXPECT_EQ(hand.transform()->position(), Vector3(300, 700, 0));
  EXPECT_EQ(HandImage().localScale, Vector3::one());
}

TEST_F(TutorialPiecesTest, ANewPulseReplacesTheOldOneAndAStoppedHandKeepsNoPulse) {
  TutorialHand& hand = Hand();
  // The last argument picks what pulses: true for the image, false for the whole hand.
  hand.StartScaling({1.4f, 1.4f, 1}, 0.5f, true);
  harness->StepSeconds(0.3);
  EXPECT_GT(HandImage().localScale.x, 1.05f) << "the image pulses";
  hand.StartScaling({0.8f, 0.8f, 1}, 0.5f, true);
  // No frame runs between the call and this check, so the reset to scale one happens within
  // StartScaling. Otherwise the new pulse would start from the enlarged image.
  EXPECT_EQ(HandImage().localScale, Vector3::one()) << "a new pulse starts from the hand's size";
  harness->StepSeconds(0.3);
  EXPECT_LT(HandImage().localScale.x, 0.95f) << "only the new pulse moves the image";
  hand.StopScaling();
  EXPECT_FALSE(Tweens::IsTweening(&HandImage())) << "no tween is left behind, paused or not";
  EXPECT_EQ(HandImage().localScale, Vector3::one());
  EXPECT_FALSE(hand.IsPulsing());

  // On the whole hand the same way, as the level-complete window's hand pulses.
  hand.StartScaling({1.4f, 1.4f, 1}, 0.5f, false);
  harness->StepSeconds(0.3);
  EXPECT_GT(hand.transform()->localScale.x, 1.05f);
  // The image has to stay at one while the hand grows, because parent and child scales multiply:
  // 1.4 on both would show as 1.96.
  EXPECT_EQ(HandImage().localScale, Vector3::one());
}

TEST_F(TutorialPiecesTest, AFollowingHandStaysOnItsTargetUntilItIsHidden) {
  GameObject* target = GameObject::CreateWith<RectTransform>("Target");
  target->transform()->SetPosition({200, 400, 0});
  TutorialHandsPair& pair = *Pieces().thirdsHandsPair;
  pair.SetNewFollowTarget(target->transform(), target->transform());
  pair.StartScaling({1.2f, 1.2f, 1}, 0.5f);
  for (const Vector3 at : {Vector3(250, 420, 0), Vector3(600, 900, 0)}) {
    target->transform()->SetPosition(at);
    // One frame after each move is enough, so the hands follow at once instead of gliding to the
    // target.
    harness->Step();
    EXPECT_EQ(pair.handFirst->transform()->position(), at);
    EXPECT_EQ(pair.handSecond->transform()->position(), at);
  }
  // Stopping also ends the following. After the restart the target goes to (10, 10), but the hand
  // stays at (600, 900), the last place it followed to.
  pair.StopScaling();
  pair.StartScaling({1.2f, 1.2f, 1}, 0.5f);
  target->transform()->SetPosition({10, 10, 0});
  harness->Step();
  EXPECT_TRUE(pair.handFirst->gameObject()->activeSelf());
  EXPECT_FALSE(pair.handFirst->IsFollowing());
  EXPECT_EQ(pair.handFirst->transform()->position(), Vector3(600, 900, 0));
}

TEST_F(TutorialPiecesTest, APinchHandShowsItsSecondImageFirstThenTakesTurnsEveryInterval) {
  TutorialZoomingHands& hand = *Pieces().zoomingHandsPair->zoomingHandFirst;
  hand.Activate({540, 1300, 0}, 0.8f);
  EXPECT_EQ(hand.transform()->position(), Vector3(540, 1300, 0));
  const struct {
    double after;
    bool second;
  } turns[] = {{0, true}, {0.75, true}, {0.1, false}, {0.7, false}, {0.1, true}};
  for (const auto& turn : turns) {
    harness->StepSeconds(turn.after);
    EXPECT_EQ(hand.secondHand->activeSelf(), turn.second) << turn.after;
    // The first image must be the opposite of the second, so exactly one of them is on at any
    // check.
    EXPECT_NE(hand.firstHand->activeSelf(), turn.second) << turn.after;
  }
  hand.Deactivate();
  EXPECT_FALSE(hand.gameObject()->activeSelf());
}

TEST_F(TutorialPiecesTest, TheContinueButtonRunsOnlyTheCallbackItWasHandedWhileShown) {
  TutorialContinue& widget = *Pieces().tutorialContinue;
  int pressed = 0;
  // Switching the object on directly bypasses ActivateButton, so the tap meets a shown button that
  // has no callback.
  widget.button->SetActive(true);
  harness->Tap(widget.button.get());
  EXPECT_EQ(pressed, 0) << "no callback yet";

  widget.ActivateButton([&pressed] { ++pressed; });
  harness->StepSeconds(0.5);
  EXPECT_TRUE(widget.buttonScaling->Active()) << "the shown button pulses";
  harness->Tap(widget.button.get());
  EXPECT_EQ(pressed, 1);

  widget.DeactivateAll();
  EXPECT_FALSE(widget.button->activeSelf());
  // The button is forced back on because a hidden one could not take the tap. The count staying at
  // 1 then shows that the callback is gone.
  widget.button->SetActive(true);
  harness->Tap(widget.button.get());
  EXPECT_EQ(pressed, 1) << "hiding the widget dropped its callback";
}
}  // namespace
