/*
 * Checks the star counter's text, its fades and its two star flights: one from the counter to a
 * card button, the other from a level-complete window to the counter. The fixture wires the
 * counter by hand with straight curves, so positions in mid-flight can be worked out from the end
 * points. Tests change the stored star count, start an effect and step the harness to moments
 * before and after the effect should end.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/StarCounter.h"
#include "support/UserDataTest.h"

namespace {
using Moravine::Animations::MoveToByCurve;
using Moravine::Animations::ScalingByCurve;

class StarCounterTest : public UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    GameObject* root = GameObject::CreateWith<RectTransform>("Star counter");
    // Wired before its first activation, as a template is: the star's rotation is taken then.
    root->SetActive(false);
    counter = root->AddComponent<StarCounter>();
    GameObject* icon = GameObject::CreateWith<RectTransform>("Star icon", root->transform());
    counter->starIcon = icon->AddComponent<Image>();
    counter->_starIconShiny = icon->AddComponent<UIShiny>();
    icon->transform()->SetPosition({100, 1800, 0});
    counter->starsCountText =
        GameObject::CreateWith<RectTransform>("Count", root->transform())->AddComponent<Text>();
    GameObject* star = GameObject::CreateWith<RectTransform>("Star", root->transform());
    star->AddComponent<Image>();
    counter->_starToMoveShiny = star->AddComponent<UIShiny>();
    counter->rotationByZ = star->AddComponent<RotationByZ>();
    counter->rotationByZ->rotateObject = star->transform();
    counter->rotationByZ->rotationSpeed = 90;
    counter->rotationByZ->SetEnabled(false);
    // A rotation other than zero, so a flight that starts from the star's own rotation differs
    // from one that starts from none.
    star->transform()->localRotation = Quaternion::Euler(0, 0, 30);
    counter->starToMove = star->transform();
    counter->trailVFX =
        GameObject::Create("Trail", root->transform())->AddComponent<ParticleSystem>();
    auto* mover = root->AddComponent<MoveToByCurve>();
    // A straight line from 0 to 1, which puts the star at the midpoint of its path at half time.
    mover->curve = AnimationCurve::Linear(0, 0, 1, 1);
    counter->movingByCurve = mover;
    auto* scaler = root->AddComponent<ScalingByCurve>();
    // Stays at 1 from start to end, so the scale does not change during a flight.
    scaler->curve = AnimationCurve::Linear(0, 1, 1, 1);
    counter->scalingByCurve = scaler;
    root->SetActive(true);
    // Hidden only after the root was activated, because the star has to be active along with the
    // root at that point. Each flight shows it again.
    star->SetActive(false);
    target = GameObject::CreateWith<RectTransform>("Card button")->transform();
    target->SetPosition({500, 300, 0});
  }

  std::vector<Image*> Images() const {
    // The argument takes in inactive objects; without it the hidden star's image would be left out
    // of the opacity checks.
    return counter->gameObject()->GetComponentsInChildren<Image>(true);
  }

  StarCounter* counter = nullptr;
  Transform* target = nullptr;
};
}  // namespace

TEST_F(StarCounterTest, AfterZeroOpacityTheFadeBringsTheWholeCounterBack) {
  counter->ZeroOpacity();
  for (Image* image : Images()) EXPECT_EQ(image->color.a, 0.f);
  EXPECT_EQ(counter->starsCountText->color.a, 0.f);
  counter->FadeOut();
  harness->StepSeconds(0.3);
  // Loose bounds show that the fade is under way at 0.3 s without fixing its exact curve; by 0.7 s
  // it has to be complete.
  EXPECT_GT(counter->starsCountText->color.a, 0.2f);
  EXPECT_LT(counter->starsCountText->color.a, 0.8f);
  harness->StepSeconds(0.4);
  for (Image* image : Images()) EXPECT_EQ(image->color.a, 1.f);
  EXPECT_EQ(counter->starsCountText->color.a, 1.f);
}

TEST_F(StarCounterTest, RefreshingTheTextLeavesTheImagesUnlessAskedToMaximise) {
  User().starsCount = SafeInt(42);
  counter->ZeroOpacity();
  counter->RefreshText(false);
  EXPECT_EQ(counter->starsCountText->text(), "42");
  EXPECT_EQ(counter->starsCountText->color.a, 1.f);
  for (Image* image : Images()) EXPECT_EQ(image->color.a, 0.f);
  counter->RefreshText(true);
  for (Image* image : Images()) EXPECT_EQ(image->color.a, 1.f);
}

TEST_F(StarCounterTest, TheCardFlightEndsWithTheStarHiddenAndTheSpinStopped) {
  // Both passes use the same counter, so the second also shows that a flight can start again after
  // one has ended.
  for (bool withCallback : {false, true}) {
    SCOPED_TRACE(withCallback ? "with a callback" : "without a callback");
    int arrivals = 0;
    counter->StartMovingStar(
        counter->starIcon->transform()->position(), target,
        withCallback ? std::function<void()>([&arrivals] { ++arrivals; }) : nullptr);
    EXPECT_TRUE(counter->starToMove->gameObject()->activeSelf());
    EXPECT_TRUE(counter->rotationByZ->enabled());
    EXPECT_TRUE(counter->trailVFX->isPlaying());
    // On the second pass the star has already spun at 90 degrees a second, so this also checks
    // that the rotation is put back to its starting 30 degrees.
    EXPECT_EQ(counter->starToMove->rotation(), Quaternion::Euler(0, 0, 30));
    harness->StepSeconds(0.5);
    // The icon is at x 100 and the button at x 500, so halfway is 300.
    EXPECT_NEAR(counter->trailVFX->transform()->position().x, 300, 20) << "the trail follows";
    harness->StepSeconds(0.6);
    EXPECT_FALSE(counter->starToMove->gameObject()->activeSelf());
    EXPECT_FALSE(counter->rotationByZ->enabled());
    EXPECT_EQ(arrivals, withCallback ? 1 : 0);
  }
}

TEST_F(StarCounterTest, TheLevelFlightShowsTheNewCountOnlyWhenTheStarArrives) {
  User().starsCount = SafeInt(5);
  counter->RefreshText(false);
  // The stored count moves on without a refresh, so the text has to keep showing 5 until the star
  // lands.
  User().starsCount = SafeInt(6);
  bool done = false;
  struct Window : Component {};
  auto* window = GameObject::Create("Level-complete window")->AddComponent<Window>();
  const Vector3 start{540, 900, 0};
  // The window runs the routine, not the counter, so the flight is tied to the component that
  // started it.
  window->StartCoroutine(
      counter->MoveStarToCounter(start, counter->starIcon->transform(), [&done] { done = true; }));
  EXPECT_TRUE(counter->starToMove->gameObject()->activeSelf());
  // The settings' starMovementTime is 1.5 s.
  harness->StepSeconds(0.75);
  EXPECT_EQ(counter->starsCountText->text(), "5");
  // Halfway between (540, 900) and the icon at (100, 1800) is (320, 1350).
  const Vector3 halfway = counter->starToMove->position();
  EXPECT_NEAR(halfway.x, 320, 20);
  EXPECT_NEAR(halfway.y, 1350, 20);
  // Now at 1.55 s, just past the 1.5 s flight: the star has landed but the callback is still
  // waiting.
  harness->StepSeconds(0.8);
  EXPECT_FALSE(counter->starToMove->gameObject()->activeSelf());
  EXPECT_EQ(counter->starsCountText->text(), "6");
  EXPECT_FALSE(done) << "the count's punch plays first";
  harness->StepSeconds(0.55);
  EXPECT_TRUE(done);
  EXPECT_EQ(counter->_starIconShiny->effectFactor, 1.f);
  // The trail ends at the flight's start point, not at the icon where the star landed.
  EXPECT_EQ(counter->trailVFX->transform()->position(), start);
}
