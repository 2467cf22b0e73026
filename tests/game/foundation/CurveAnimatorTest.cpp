/*
 * Drives several curve-based animators along the same timeline and checks the value each one
 * writes to its target. The fixture gives them a straight curve from 0 to 1 over one second and
 * frames of 0.25 s, so four steps reach the last key exactly. One test runs its animators from a
 * table of callbacks, and the other lets a starter component launch a scaling animation when its
 * object is enabled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalPositionByCurve.h"
#include "game/foundation/MaterialValueChangerByCurve.h"
#include "game/foundation/RotationZByCurve.h"
#include "game/foundation/ScalingStarter.h"
#include "game/foundation/TextColorByCurve.h"
#include "support/EngineTest.h"

namespace {
// LocalPositionByCurve offers no Active of its own; the tests look at its run through this.
struct LocalPositionProbe : LocalPositionByCurve {
  using CurveAnimator::Active;
};

// The members that share the per-frame pattern, each driven by a curve from 0 to 1 over 1 s.
class CurveAnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A quarter is exact in binary, so the summed frame times meet 0.5 and 1 without rounding
    // drift.
    harness->SetFrameDelta(0.25);
  }

  template <class T>
  T* MakeAnimator() {
    T* animator = GameObject::Create("animator")->AddComponent<T>();
    animator->curve = AnimationCurve::Linear(0, 0, 1, 1);
    return animator;
  }
  static GameObject* MakeUi(const char* name) {
    return GameObject::CreateWith<RectTransform>(name);
  }
};

TEST_F(CurveAnimatorTest, EachMemberAppliesItsValueAndStopsStrictlyAfterTheLastKey) {
  // The callbacks hide the different target types, so that one loop can start, poll and read all
  // the animators.
  struct MemberCase {
    std::string name;
    std::function<void()> start;
    std::function<bool()> running;
    std::function<std::string()> halfWay;  // what the target shows at 0.5 s
    std::string expected;
  };
  auto* text = MakeAnimator<TextColorByCurve>();
  text->startColor = Color(0, 0, 0, 0);
  text->endColor = Color(1, 1, 1, 1);
  auto* label = MakeUi("label")->AddComponent<Text>();

  auto* rotation = MakeAnimator<RotationZByCurve>();
  Transform* circle = GameObject::Create("circle")->transform();

  auto* position = MakeAnimator<LocalPositionProbe>();
  position->startPosition = Vector3(0, -100, 0);
  position->endPosition = Vector3(0, 100, 0);
  Transform* panel = GameObject::Create("panel")->transform();

  auto* material = MakeAnimator<MaterialValueChangerByCurve>();
  material->valueName = "_Fill";
  auto* image = MakeUi("mask")->AddComponent<Image>();

  // The expected texts follow from a curve value of 0.5: half of a colour channel, 0.5 * 360 = 180
  // degrees, and a height of -100 + 0.5 * 200 = 0.
  const MemberCase cases[] = {
      {"TextColorByCurve", [&] { text->StartAnimation(label); }, [&] { return text->Active(); },
       [&] { return std::to_string(label->color.r) + "," + std::to_string(label->color.a); },
       "0.500000,0.500000"},
      {"RotationZByCurve", [&] { rotation->StartAnimation(circle); },
       [&] { return rotation->Active(); },
       [&] { return std::to_string(int(std::round(circle->rotation().eulerAngles().z))); }, "180"},
      {"LocalPositionByCurve", [&] { position->StartAnimation(panel); },
       [&] { return position->Active(); },
       [&] { return std::to_string(int(panel->localPosition.y)); }, "0"},
      {"MaterialValueChangerByCurve", [&] { material->StartAnimation(image); },
       [&] { return material->Active(); },
       [&] { return std::to_string(image->material->GetFloat("_Fill")); }, "0.500000"},
  };
  harness->Step();
  for (const auto& c : cases) {
    c.start();
    harness->Step(2);
    EXPECT_EQ(c.halfWay(), c.expected) << c.name;
    // These two frames bring the run to exactly 1 s, the time of the last key. The end condition
    // is strict, so it takes the fifth frame, at 1.25 s, to stop it.
    harness->Step(2);
    EXPECT_TRUE(c.running()) << c.name << " at its last key";
    harness->Step();
    EXPECT_FALSE(c.running()) << c.name;
  }
  // A full turn, and the image's material was its own copy.
  EXPECT_NEAR(std::sin(circle->rotation().eulerAngles().z * 3.14159265f / 180), 0, 1e-4f);
  EXPECT_NE(image->material, Material::defaultUI());
  // A write to the shared default material would show on other graphics that use it, so its value
  // has to stay 0.
  EXPECT_FLOAT_EQ(Material::defaultUI()->GetFloat("_Fill"), 0);
}

TEST_F(CurveAnimatorTest, ScalingStarterPopsItsTargetInWhenEnabled) {
  auto* scaling = MakeAnimator<Moravine::Animations::ScalingByCurve>();
  Transform* badge = GameObject::Create("badge")->transform();
  GameObject* holder = GameObject::Create("starter");
  // The holder stays inactive until both references are set, because enabling it is what starts
  // the animation.
  holder->SetActive(false);
  auto* starter = holder->AddComponent<ScalingStarter>();
  starter->scalingAnimation = scaling;
  starter->target = badge;
  holder->SetActive(true);
  EXPECT_TRUE(scaling->Active());
  // The start value is applied without waiting for a frame, otherwise the badge would show at full
  // size first. Only x and y are scaled; z stays 1.
  EXPECT_EQ(badge->localScale, Vector3(0, 0, 1));
  harness->Step(2);
  EXPECT_EQ(badge->localScale, Vector3(0.5f, 0.5f, 1));
}
}  // namespace
