// The first level as a new player meets it: the tutorial's script, step by step, driven by taps
// and a pinch through the headless harness.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/SpriteMask.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/foundation/ImageColorLerp.h"
#include "game/gameplay/BotMenu.h"
#include "game/gameplay/DifferenceCheckmark.h"
#include "game/gameplay/DifferencesUI.h"
#include "game/gameplay/ErrorDetector.h"
#include "game/gameplay/HintButton.h"
#include "game/gameplay/HintCircle.h"
#include "game/gameplay/LevelHint.h"
#include "game/gameplay/LevelNumber.h"
#include "game/gameplay/TopMenu.h"
#include "game/gameplay/UIZoomImage.h"
#include "game/persistence/UserLevelDataTable.h"
#include "game/services/AdsManager.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialCircleMasksPair.h"
#include "game/tutorial/TutorialContinue.h"
#include "game/tutorial/TutorialHand.h"
#include "game/tutorial/TutorialHandsPair.h"
#include "game/tutorial/TutorialMenuWindow.h"
#include "game/tutorial/TutorialUI.h"
#include "game/tutorial/TutorialZoomingHands.h"
#include "game/tutorial/TutorialZoomingHandsPair.h"
#include "game/windows/MenuWindow.h"
#include "game/windows/WindowsScenario.h"
#include "sdk/ads/AdMediationSdk.h"

namespace {
// The pairs the first level's script shows, in order, and the one its hint circles.
constexpr int kScriptPairs[] = {2, 3, 4, 0};
constexpr int kHintPair = 5;
// A limit for each wait, not a delay: stepping ends as soon as the condition holds.
constexpr int kFrames = 600;

// The steps a first run sends, in this order. The saved marker keeps pace with them: 4 once the
// zoom step is sent, 5 with the hint step and 6 at the end.
const std::vector<std::string> kFreshRun = {"01_tutorial_start",      "02_tutorial_step_2",
                                            "03_tutorial_step_3",     "04_tutorial_zoom_begin",
                                            "05_tutorial_hint_begin", "06_tutorial_end"};

// Starts with the tutorial still to be played. The larger helpers are stages that follow StartGame
// in a fixed order, WalkToTheHintButton, UseTheHint and PressContinue, and each leaves the game
// where the next one can begin. A failed ASSERT inside one ends that helper, not the test.
class FirstLevelTutorialTest : public WindowsScenario {
 protected:
  // Only a default: a test that wants the tutorial done sets it to true before StartGame.
  void SetUp() override { firstLevelTutorialDone = false; }

  // Needs a loaded level, unlike Pieces, which reads from the game window and still works after
  // the level has been left.
  static Tutorial& Script() { return *Level().GetComponent<Tutorial>(); }
  static const TutorialReferences& Pieces() { return Window().tutorialUI->References(); }
  static HintButton& HintBtn() { return *Window().botMenu->hintButton; }
  static TopMenu& Top() { return *Window().topMenu; }
  // A null part counts as not shown, and so does an active one under an inactive parent.
  static bool Shown(const GameObject* part) { return part && part->activeInHierarchy(); }
  static bool Shown(const Component* part) { return part && Shown(part->gameObject()); }
  static bool Dimmed() { return Shown(Pieces().fadeScreen.get()); }
  // A mask in the right place but switched off is no hole. Half a unit of distance is allowed.
  static bool HoleAt(const Ref<SpriteMask>& mask, Vector3 where) {
    return Shown(mask.get()) && (mask->transform()->position() - where).magnitude() < 0.5f;
  }
  // In the order of sending. Leaving for the menu keeps the list, while LaunchGame starts it anew.
  static std::vector<std::string> ReportedSteps() {
    std::vector<std::string> steps;
    for (const auto& e : Events("tutorial")) steps.push_back(e.parameters["step_name"]);
    return steps;
  }
  static int Marker() { return PlayerPrefs::GetInt(Tutorial::_tutorialPrefsKey); }
  // Whether a tap on the side reaches it.
  static bool TakesTaps(int pair) { return Up(pair)->components.tapImage->raycastTarget; }
  // The sorting order of the layer the part is drawn in: that of its nearest canvas.
  static int LayerOf(const Component& part) {
    // The walk starts at the part itself, so its own canvas wins over those of its parents. A
    // disabled canvas is passed over, and a part with no enabled one counts as layer 0.
    for (const Transform* t = part.transform(); t; t = t->parent()) {
      const auto* canvas = t->gameObject()->GetComponent<Canvas>();
      if (canvas && canvas->enabled()) return canvas->layerSortingOrder();
    }
    return 0;
  }

  // Gives false when the frames run out first, so callers have to check the result.
  bool WaitFor(const std::function<bool()>& shown) { return harness->StepUntil(shown, kFrames); }
  // Taps where the pair's upper hand points, as a player follows it.
  void TapWhereItPoints(const TutorialHandsPair& hands) {
    // The tap goes to the screen point and not to the hand as an object, so whatever takes taps at
    // that point receives it.
    harness->Tap(Vector2(hands.handFirst->transform()->position()));
  }
  // The fingers move apart, from 200 to 700 in 12 steps, which enlarges the pictures.
  void PinchIn() { harness->Pinch(Level().UpImagePosition(), 200, 700, 12); }
  void PressHint() { harness->Tap(HintBtn().gameObject()); }
  // Once it has popped up to its size.
  void PressContinue() {
    const TutorialContinue& finale = *Pieces().tutorialContinue;
    ASSERT_TRUE(WaitFor([&] { return !finale.buttonAppearance->Active(); }));
    harness->Tap(finale.button.get());
  }

  // The three tap steps and the zoomed pair, up to the hint button shown under its hand.
  void WalkToTheHintButton() {
    // The second and third steps share one pair of hands, which is why it is listed twice.
    const TutorialHandsPair* hands[] = {Pieces().firstHandsPair.get(),
                                        Pieces().secondsHandPair.get(),
                                        Pieces().secondsHandPair.get()};
    for (int step = 0; step < 3; ++step) {
      ASSERT_TRUE(WaitFor([&] { return Shown(hands[step]->handFirst.get()); })) << step;
      TapWhereItPoints(*hands[step]);
      ASSERT_TRUE(Up(kScriptPairs[step])->Triggered()) << step;
      // Without this wait the third step could take the second step's hands, still on show, for
      // its own and tap the old place.
      ASSERT_TRUE(WaitFor([&] { return !Shown(hands[step]->handFirst.get()); })) << step;
    }
    ASSERT_TRUE(WaitFor([] { return Pieces().zoomingHandsPair->zoomingHandFirst->IsActive(); }));
    PinchIn();
    ASSERT_TRUE(WaitFor([] { return Shown(Pieces().thirdsHandsPair->handFirst.get()); }));
    // The picture is zoomed by now, so the place is read from the hand at the moment of the tap.
    TapWhereItPoints(*Pieces().thirdsHandsPair);
    ASSERT_TRUE(Up(kScriptPairs[3])->Triggered());
    // The button itself shows earlier, before it is ready. It takes a press once the hand is
    // there, so the hand is what ends this walk.
    ASSERT_TRUE(WaitFor([] { return Shown(Pieces().thirdHand.get()); }));
  }
  // Presses the lit hint button and finds the pair it circles.
  void UseTheHint() {
    PressHint();
    ASSERT_TRUE(Window().levelUI->levelHint->IsHintActive());
    // Taps the first circle, on the upper picture. The full run below taps the second one, so both
    // sides are covered.
    harness->Tap(Vector2(Window().levelUI->levelHint->FirstHint()->transform()->position()));
    ASSERT_TRUE(Up(kHintPair)->Triggered());
  }
};

TEST_F(FirstLevelTutorialTest, ANewPlayerIsLedThroughEveryStepAndThenPlaysOnAlone) {
  StartGame();
  ASSERT_EQ(Controller().LevelID(), 1);
  // Held back: nothing can cost a life, and the level's number waits for the end.
  EXPECT_FALSE(Shown(Window().levelUI->uiTimer.get())) << "lives row";
  EXPECT_FALSE(Shown(Top().pauseButton.get())) << "pause button";
  EXPECT_FALSE(Shown(Top().backButton.get())) << "back button";
  EXPECT_FALSE(Shown(&HintBtn())) << "hint button";
  EXPECT_FALSE(Shown(Window().errorDetector.get())) << "miss detector";
  EXPECT_FALSE(Level().components.UiZoomImage->enabled()) << "zoom";
  EXPECT_FALSE(Level().Timer()->enabled()) << "lives timer";
  EXPECT_TRUE(Shown(Pieces().whiteShraudLerp.get())) << "the white cover opens it";
  // The label is there but fully transparent, so its colour is checked and not whether it is
  // active.
  EXPECT_EQ(Window().levelUI->levelNumber->label->color.a, 0);
  EXPECT_EQ(ReportedSteps(), std::vector<std::string>{"01_tutorial_start"});

  // The three tap steps: one difference at a time, in circles cut into the dimming.
  const struct {
    int pair;
    const TutorialHandsPair* hands;
    // The step is sent when its pair is found, so each row names the step that follows: finding
    // pair 2 sends 02_tutorial_step_2.
    const char* reported;
  } steps[] = {{kScriptPairs[0], Pieces().firstHandsPair.get(), "02_tutorial_step_2"},
               {kScriptPairs[1], Pieces().secondsHandPair.get(), "03_tutorial_step_3"},
               {kScriptPairs[2], Pieces().secondsHandPair.get(), "04_tutorial_zoom_begin"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.reported);
    // By the time the hand shows, the circles have finished moving to their places and sizes, so
    // the exact checks below can follow at once.
    ASSERT_TRUE(WaitFor([&] { return Shown(step.hands->handFirst.get()); }));
    EXPECT_TRUE(Dimmed());
    EXPECT_TRUE(HoleAt(Pieces().circleMasksPair->maskFirst, Up(step.pair)->CenterPosition()));
    EXPECT_TRUE(HoleAt(Pieces().circleMasksPair->maskSecond, Down(step.pair)->CenterPosition()));
    EXPECT_EQ(Pieces().circleMasksPair->maskFirst->transform()->localScale,
              Script()._circleMaskEndScale);
    EXPECT_TRUE(step.hands->handFirst->IsPulsing());
    EXPECT_EQ(step.hands->handSecond->transform()->position(), Down(step.pair)->CenterPosition());
    // Every other pair is locked, so the player cannot run ahead of the script.
    for (int pair = 0; pair < Level().totalDifferences; ++pair) {
      EXPECT_EQ(TakesTaps(pair), pair == step.pair) << "pair " << pair;
    }
    // A tap beside the shown difference neither finds anything nor costs a life.
    harness->Tap(MissPoint());
    EXPECT_EQ(LivesLeft(), 3);
    EXPECT_EQ(ShownMissMarks(), 0);

    TapWhereItPoints(*step.hands);
    EXPECT_TRUE(Up(step.pair)->Triggered());
    EXPECT_EQ(ReportedSteps().back(), step.reported);
    // Asked without a wait: the dimming and the circles go as the pair is found, not in a later
    // fade.
    EXPECT_FALSE(Dimmed());
    EXPECT_FALSE(Shown(Pieces().circleMasksPair->maskFirst.get()));
  }
  // One for the start and one for each of the three pairs found.
  EXPECT_EQ(Marker(), 4);

  // The pinch: two alternating hands until the pictures are zoomed past 100 %.
  ASSERT_TRUE(WaitFor([] { return Pieces().zoomingHandsPair->zoomingHandFirst->IsActive(); }));
  EXPECT_TRUE(Level().components.UiZoomImage->enabled());
  EXPECT_TRUE(Top().pauseButton->interactable);
  // No pair may be found during the pinch step, not even the one that comes next.
  for (int pair = 0; pair < Level().totalDifferences; ++pair) EXPECT_FALSE(TakesTaps(pair));
  // From 200 to 201 the distance grows by half a percent. That leaves the zoom at 100, and the
  // step needs more than 100 to end.
  harness->Pinch(Level().UpImagePosition(), 200, 201, 2);
  harness->Step(10);
  EXPECT_EQ(UIZoomImage::Instance()->currentZoomPercentage, 100) << "a pinch too small to count";
  EXPECT_TRUE(Pieces().zoomingHandsPair->zoomingHandFirst->IsActive()) << "100 % is not a zoom";
  PinchIn();
  ASSERT_GT(UIZoomImage::Instance()->currentZoomPercentage, 100);

  // The fourth pair in the zoomed picture: the hands stay on it while the picture moves.
  const TutorialHandsPair& follow = *Pieces().thirdsHandsPair;
  ASSERT_TRUE(WaitFor([&] { return Shown(follow.handFirst.get()); }));
  EXPECT_FALSE(Pieces().zoomingHandsPair->zoomingHandFirst->IsActive());
  const int fourth = kScriptPairs[3];
  // Kept to prove that the drag really moves the pair. Without that, hands that never follow would
  // pass the checks below.
  const Vector3 before = Up(fourth)->CenterPosition();
  harness->Drag(Vector2(Level().UpImagePosition()) + Vector2{-100, 0},
                Vector2(Level().UpImagePosition()) + Vector2{60, 40}, 8);
  // One more frame, so that the hands can catch up with the moved picture.
  harness->Step();
  EXPECT_GT((Up(fourth)->CenterPosition() - before).magnitude(), 5) << "the pan moved the pair";
  // The pair has moved by more than 5, so a hand left at its old place would be well outside this
  // half unit.
  EXPECT_LT((follow.handFirst->transform()->position() - Up(fourth)->CenterPosition()).magnitude(),
            0.5f);
  EXPECT_LT(
      (follow.handSecond->transform()->position() - Down(fourth)->CenterPosition()).magnitude(),
      0.5f);
  TapWhereItPoints(follow);
  EXPECT_TRUE(Up(fourth)->Triggered());

  // The hint step: back to 100 %, the hint button lit above the dimming.
  ASSERT_TRUE(WaitFor([] { return Shown(&HintBtn()); }));
  // The script takes the zoom back by itself, after the player has both enlarged and moved the
  // picture.
  EXPECT_EQ(UIZoomImage::Instance()->currentZoomPercentage, 100);
  EXPECT_EQ(ReportedSteps().back(), "05_tutorial_hint_begin");
  EXPECT_TRUE(Dimmed());
  EXPECT_TRUE(HintBtn().hintCanvas->overrideSorting) << "drawn above the dimming";
  // Stays set for the whole hint step, even once the button takes a press, and that press clears
  // it.
  EXPECT_TRUE(HintBtn().blockActivation);
  EXPECT_FALSE(HintBtn().animator->enabled());
  const Rect face = static_cast<RectTransform*>(HintBtn().transform())->ScreenRect();
  const Vector3 hole = Pieces().circleMasksPair->maskFirst->transform()->position();
  EXPECT_TRUE(face.Contains(Vector2(hole))) << "the circle lies on the button";
  // Stricter than lying on the button: the circle has to sit within 15 of its centre.
  EXPECT_LT((Vector2(hole) - face.center()).magnitude(), 15);
  ASSERT_TRUE(WaitFor([] { return Shown(Pieces().thirdHand.get()); }));
  // The circle has done its work once the hand is there, but the dimming stays until the press.
  EXPECT_FALSE(Shown(Pieces().circleMasksPair->maskFirst.get()));
  EXPECT_TRUE(Dimmed());
  EXPECT_TRUE(HintBtn().IsInteractable());
  EXPECT_TRUE(HintBtn().animator->enabled());

  // The tutorial's hint is recorded in the level's data like any other, so exactly one is added.
  const int hintsBefore = UserDBManager::userLevelData->GetLevelCountingData(1).hints;
  PressHint();
  EXPECT_EQ(UserDBManager::userLevelData->GetLevelCountingData(1).hints, hintsBefore + 1);
  LevelHint& hint = *Window().levelUI->levelHint;
  ASSERT_TRUE(hint.IsHintActive());
  EXPECT_EQ(hint.FirstHint()->transform()->position(), Up(kHintPair)->CenterPosition());
  EXPECT_FALSE(Dimmed());
  EXPECT_FALSE(Shown(Pieces().thirdHand.get()));
  EXPECT_FALSE(HintBtn().hintCanvas->overrideSorting);
  EXPECT_FALSE(HintBtn().blockActivation);
  EXPECT_TRUE(TakesTaps(kHintPair));
  // Pair 1 is not found either, but only the circled pair is open.
  EXPECT_FALSE(TakesTaps(1));
  // This circle lies on the lower picture, yet the check that follows asks the upper side: a tap
  // on either one finds both.
  harness->Tap(Vector2(hint.SecondHint()->transform()->position()));
  ASSERT_TRUE(Up(kHintPair)->Triggered());

  // The finale: the found marks light up one by one, without the checkmark sound.
  TutorialContinue& finale = *Pieces().tutorialContinue;
  const auto& marks = Window().levelUI->differencesUI->DifferencesCheckmarks();
  // Pairs 2, 3, 4, 0 and 5 are found, so the fifth mark, index 4, is the last one to light up.
  ASSERT_TRUE(WaitFor([&] { return finale.mask->activeSelf() && marks[4]->IsActivated(); }))
      << "the hinted pair's star lands while the finale begins";
  // Taken only after the fifth mark is lit, so that its own landing is not counted among the
  // finale's sounds.
  const int soundsBefore = SoundIndex();
  ASSERT_TRUE(WaitFor([&] { return Shown(finale.button.get()); }));
  EXPECT_TRUE(Dimmed());
  EXPECT_TRUE(finale.mask->activeSelf());
  EXPECT_TRUE(finale.text->activeSelf());
  EXPECT_EQ(finale.text->GetComponentInChildren<Text>()->text(),
            "Great job! Now find the rest on your own.");
  // Five of the seven marks are lit. The last two belong to pairs 1 and 6, which the player still
  // has to find.
  for (size_t i = 0; i < marks.size(); ++i) EXPECT_EQ(marks[i]->IsActivated(), i < 5) << i;
  for (const std::string& sound : SoundsSince(soundsBefore)) {
    EXPECT_EQ(sound.find("Checkmark"), std::string::npos) << sound;
  }
  // Reaching the finale is not enough: the tutorial counts as complete only after its button is
  // pressed.
  EXPECT_FALSE(User().isTutorialComplete);

  // Asked before the press as well, so that the banner seen afterwards is known to come from
  // ending the tutorial.
  EXPECT_FALSE(AdMediationSdk::IsBannerShowing(AdsManager::BannerAdUnitId));
  PressContinue();
  EXPECT_EQ(ReportedSteps(), kFreshRun);
  EXPECT_EQ(Marker(), 6);
  // Drops the values held in memory, so the next read has to come from what was saved.
  PlayerPrefs::Unload();
  EXPECT_EQ(Marker(), 6) << "the marker is on disk";
  EXPECT_TRUE(User().isTutorialComplete);
  EXPECT_FALSE(Dimmed());
  EXPECT_FALSE(finale.mask->activeSelf());
  EXPECT_FALSE(finale.button->activeSelf());
  EXPECT_TRUE(AdMediationSdk::IsBannerShowing(AdsManager::BannerAdUnitId));
  EXPECT_TRUE(Shown(Window().levelUI->uiTimer.get()));
  EXPECT_TRUE(Shown(Top().pauseButton.get()));
  EXPECT_FALSE(Shown(Top().backButton.get())) << "the back button waits for the menu tutorial";
  EXPECT_TRUE(Shown(Window().errorDetector.get()));
  EXPECT_TRUE(HintBtn().IsInteractable());
  EXPECT_TRUE(Level().components.UiZoomImage->enabled());
  ASSERT_TRUE(harness->StepUntil([] { return Window().levelUI->levelNumber->label->color.a == 1; },
                                 kFrames))
      << "the level number fades in";

  // Alone now: a miss costs a life, and the two pairs left win the level.
  harness->Tap(MissPoint());
  EXPECT_EQ(LivesLeft(), 2);
  // The script used pairs 0, 2, 3 and 4 and the hint used 5, which leaves these two of the seven.
  for (int pair : {1, 6}) {
    harness->StepSeconds(1.1);
    Tap(Up(pair));
  }
  ASSERT_EQ(Controller().State(), GameStates::AfterGame);

  // The next level shows its number from the start, and no tutorial.
  Button& next = *CompleteWindow().components.continueButton;
  ASSERT_TRUE(harness->StepUntil([&] { return CompleteWindow().AreButtonsShown(); }, 1200));
  // The buttons are on show before they can be used, so a tap made after the first wait alone
  // could be lost.
  ASSERT_TRUE(harness->StepUntil([&] { return next.interactable; }, 600));
  harness->Tap(next.gameObject());
  ASSERT_TRUE(harness->StepUntil([] { return Controller().IsInGame(); }, 600));
  ASSERT_EQ(Controller().LevelIndex(), 2);
  ASSERT_TRUE(harness->StepUntil([] { return Window().levelUI->levelNumber->label->color.a == 1; },
                                 kFrames));
  EXPECT_EQ(Window().levelUI->levelNumber->label->text(), "Level 2");
  // Still the same six steps: the second level has sent none of its own.
  EXPECT_EQ(ReportedSteps(), kFreshRun);
}

TEST_F(FirstLevelTutorialTest, WithTheTutorialDoneTheFirstLevelPlaysLikeAnyOther) {
  firstLevelTutorialDone = true;
  StartGame();
  // Gives the script time to start if it were going to, so the empty list below means something.
  harness->Step(120);
  EXPECT_TRUE(Events("tutorial").empty());
  EXPECT_FALSE(Shown(Pieces().whiteShraudLerp.get()));
  EXPECT_FALSE(Dimmed());
  EXPECT_FALSE(Shown(Pieces().firstHandsPair->handFirst.get()));
  EXPECT_TRUE(Shown(Window().levelUI->uiTimer.get()));
  EXPECT_TRUE(Shown(Top().pauseButton.get()));
  EXPECT_TRUE(Shown(&HintBtn()));
  EXPECT_EQ(Window().levelUI->levelNumber->label->color.a, 1);
  for (int pair = 0; pair < Level().totalDifferences; ++pair) EXPECT_TRUE(TakesTaps(pair));
  harness->Tap(MissPoint());
  EXPECT_EQ(LivesLeft(), 2);
}

TEST_F(FirstLevelTutorialTest, ARestartMidwayStartsTheScriptAgainAndSendsOnlyTheOpenStepsAgain) {
  StartGame();
  WalkToTheHintButton();
  ASSERT_EQ(Marker(), 5);

  // A new launch with the saved marker at 5 and the tutorial not complete, so the script has to
  // run again from the top.
  LaunchGame();
  ASSERT_EQ(Controller().LevelID(), 1);
  EXPECT_EQ(ReportedSteps(), std::vector<std::string>{"01_tutorial_start"});
  EXPECT_FALSE(Up(kScriptPairs[0])->Triggered()) << "the level starts over with the script";
  WalkToTheHintButton();
  UseTheHint();
  ASSERT_TRUE(WaitFor([] { return Shown(Pieces().tutorialContinue->button.get()); }));
  PressContinue();
  // The marker of 5 holds back the fourth and fifth steps. The first three are sent on every run,
  // and the sixth had not been sent before.
  EXPECT_EQ(ReportedSteps(), (std::vector<std::string>{"01_tutorial_start", "02_tutorial_step_2",
                                                       "03_tutorial_step_3", "06_tutorial_end"}));
  EXPECT_TRUE(User().isTutorialComplete);

  LaunchGame();
  harness->Step(120);
  EXPECT_TRUE(Events("tutorial").empty()) << "a finished tutorial never starts again";
  EXPECT_FALSE(Dimmed());
}

// Leaves at the point where the script holds the most: the dimming, the hand and the raised,
// blocked hint button. All of it has to be undone without the script reaching its end.
TEST_F(FirstLevelTutorialTest, LeavingTheLevelMidwayGivesTheWindowBackWithNothingHeld) {
  StartGame();
  WalkToTheHintButton();
  ASSERT_TRUE(Dimmed());
  ASSERT_TRUE(HintBtn().blockActivation);

  harness->PressEscape();
  ASSERT_TRUE(IsCurrent(Quit()));
  // Gives the window half a second to open before its button is pressed.
  harness->StepSeconds(0.5);
  PressLeave();
  harness->Step(2);
  // Script() cannot be called from here on, as there is no level to take it from.
  EXPECT_EQ(Controller().Level(), nullptr);
  EXPECT_FALSE(Dimmed());
  EXPECT_FALSE(Shown(Pieces().circleMasksPair->maskFirst.get()));
  EXPECT_FALSE(Shown(Pieces().whiteShraudLerp.get()));
  for (const TutorialHand* hand :
       {Pieces().firstHandsPair->handFirst.get(), Pieces().thirdsHandsPair->handFirst.get(),
        Pieces().thirdHand.get()}) {
    // Asks for the object's own flag. Shown would also be false under a hidden parent and could
    // miss a hand left switched on.
    EXPECT_FALSE(hand->gameObject()->activeSelf()) << hand->gameObject()->name;
  }
  EXPECT_FALSE(HintBtn().blockActivation);
  EXPECT_FALSE(HintBtn().hintCanvas->overrideSorting);
  EXPECT_TRUE(HintBtn().IsInteractable());
  EXPECT_TRUE(HintBtn().animator->enabled());
  // Own flags again: these parts have to be switched back on even while their window is not on
  // show, ready for the next entry.
  EXPECT_TRUE(HintBtn().gameObject()->activeSelf());
  EXPECT_TRUE(Window().errorDetector->gameObject()->activeSelf());
  EXPECT_TRUE(Window().levelUI->uiTimer->gameObject()->activeSelf());
  EXPECT_TRUE(Top().pauseButton->gameObject()->activeSelf());
  EXPECT_TRUE(Top().pauseButton->interactable);
  // Leaving is not finishing, so the tutorial is still owed.
  EXPECT_FALSE(User().isTutorialComplete);

  // The menu, whose tutorial waits for the level-complete window to begin it, plays on; back in
  // the level the script starts from its first step, once.
  MenuWindow* menu = WindowManager::GetMenuWindow();
  ASSERT_TRUE(IsCurrent(*menu));
  harness->Step(30);
  EXPECT_FALSE(menu->menuComponents.Tutorial->IsRunning());
  harness->Tap(menu->menuComponents.inGameButton->gameObject());
  harness->Step(2);
  ASSERT_NE(Controller().Level(), nullptr);
  // Five steps were sent before leaving, and the restarted script adds the first one again.
  EXPECT_EQ(ReportedSteps().size(), 6u);
  EXPECT_EQ(ReportedSteps().back(), "01_tutorial_start");
  WalkToTheHintButton();
  // The second and third steps make eight. The marker, already at 5, keeps the fourth and fifth
  // from being added.
  EXPECT_EQ(ReportedSteps().size(), 8u) << "the gated steps are not sent again";
}

TEST_F(FirstLevelTutorialTest, AWindowOverTheTutorialLiesAboveItsHandAndTakesItsTaps) {
  StartGame();
  WalkToTheHintButton();
  const TutorialHand& hand = *Pieces().thirdHand;
  ASSERT_TRUE(HintBtn().hintCanvas->overrideSorting);

  harness->PressEscape();
  ASSERT_TRUE(IsCurrent(Quit()));
  harness->StepSeconds(0.5);
  // Nothing of the game window, the raised hint button and the hand on it included, lies above.
  for (const Component* part : std::vector<const Component*>{&hand, &HintBtn()}) {
    // Compares the layers actually drawn in. The raised hint button is the hard case, since it
    // overrides the order of its own window.
    EXPECT_GT(LayerOf(Quit()), LayerOf(*part)) << part->gameObject()->name;
  }
  // Taps where the hand points reach the window's backdrop, not the hint button below it.
  for (const Vector2 at :
       {Vector2(hand.transform()->position()), Harness::ScreenCenterOf(HintBtn().gameObject())}) {
    // The ray tells what lies on top at the point, and the tap that follows shows that nothing
    // below reacts to it.
    const RaycastResult hit = GraphicRaycaster::Raycast(at);
    ASSERT_TRUE(hit.isValid());
    EXPECT_TRUE(hit.gameObject->transform()->IsChildOf(Quit().transform())) << hit.gameObject->name;
    harness->Tap(at);
  }
  EXPECT_TRUE(IsCurrent(Quit()));
  EXPECT_FALSE(Window().levelUI->levelHint->IsHintActive());
  // The script keeps its hold on the button while the other window is open.
  EXPECT_TRUE(HintBtn().blockActivation);

  // The window's continue gives the tutorial back as it was, and its hint button answers.
  WindowsScenario::PressContinue();
  // The call above names the base class because this fixture's own PressContinue, which presses
  // the finale's button, hides it.
  ASSERT_TRUE(WaitFor([] { return IsCurrent(Window()); }));
  EXPECT_TRUE(Dimmed());
  EXPECT_TRUE(Shown(&hand));
  EXPECT_TRUE(hand.IsPulsing());
  EXPECT_TRUE(HintBtn().hintCanvas->overrideSorting);
  EXPECT_TRUE(HintBtn().IsInteractable());
  // The same ray as before now has to end on the button, so neither the closed window nor the
  // dimming is left in the way.
  const RaycastResult hit =
      GraphicRaycaster::Raycast(Harness::ScreenCenterOf(HintBtn().gameObject()));
  EXPECT_TRUE(hit.isValid() && hit.gameObject->transform()->IsChildOf(HintBtn().transform()));
  PressHint();
  EXPECT_TRUE(Window().levelUI->levelHint->IsHintActive());
  EXPECT_FALSE(Dimmed());
  EXPECT_FALSE(Shown(&hand));
}

TEST_F(FirstLevelTutorialTest, WithoutTheContinueStepTheTutorialEndsAsTheHintedPairIsFound) {
  StartGame();
  WalkToTheHintButton();
  // Set with the script already at the hint step, and it still takes effect: the choice is read
  // when the hinted pair is found.
  Script().skipContinueBtnStep = true;
  UseTheHint();
  // One frame is enough, as no finale is waited for.
  harness->Step();
  EXPECT_TRUE(User().isTutorialComplete);
  // The closing step is still sent, so the list equals that of a run with the finale.
  EXPECT_EQ(ReportedSteps(), kFreshRun);
  EXPECT_FALSE(Pieces().tutorialContinue->mask->activeSelf());
  EXPECT_FALSE(Pieces().tutorialContinue->button->activeSelf());
  EXPECT_FALSE(Dimmed());
  const auto& marks = Window().levelUI->differencesUI->DifferencesCheckmarks();
  // Ending this way lights no marks beyond those of the pairs found, so the last of the seven
  // stays dark.
  EXPECT_FALSE(marks.back()->IsActivated());
}
}  // namespace
