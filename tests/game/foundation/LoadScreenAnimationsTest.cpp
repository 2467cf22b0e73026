/*
 * Checks that a load screen starts four colour fades in its first frame, each on its own image.
 * The fades have different start colours and hold them, so an image's colour tells which fade was
 * started on it. Nothing is coloured at the moment the screen is enabled, so animations and images
 * can be assigned up to the first frame. A part left unset is logged as an error and does not stop
 * the rest.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiTree.h"
#include "game/foundation/LoadScreenAnimations.h"
#include "support/EngineTest.h"

using Moravine::Animations::LoadScreenAnimations;

namespace {
class LoadScreenAnimationsTest : public EngineTest {
 protected:
  // An animator that starts at the colour it is told and holds it for a second.
  ImageColorByCurve* Fade(const char* name, Color color) {
    auto* fade = GameObject::Create(name)->AddComponent<ImageColorByCurve>();
    // A flat curve: the value is 0 at both ends, so the colour stays at startColor and no black is
    // mixed in.
    fade->curve = AnimationCurve::Linear(0, 0, 1, 0);
    fade->startColor = color;
    fade->endColor = Color::black();
    return fade;
  }
};
}  // namespace

TEST_F(LoadScreenAnimationsTest, TheFirstFrameStartsEachAnimationOnItsOwnImage) {
  Canvas* canvas = UiTree::RootCanvas("Load Screen");
  GameObject* screen = canvas->gameObject();
  // Kept off while the fades and images are wired up, so the enable below comes with every
  // reference set.
  screen->SetActive(false);
  auto* animations = screen->AddComponent<LoadScreenAnimations>();
  animations->flaresAnimation = Fade("flares fade", Color(1, 0, 0, 1));
  animations->nameAnimation = Fade("name fade", Color(0, 1, 0, 1));
  animations->descriptionAnimation = Fade("description fade", Color(0, 0, 1, 1));
  animations->magnifierAnimation = Fade("magnifier fade", Color(1, 1, 0, 1));
  auto& parts = animations->components;
  parts.flares = UiTree::ImageRect("Flares", screen->transform(), {}, {10, 10});
  parts.nameImage = UiTree::ImageRect("Name", screen->transform(), {}, {10, 10});
  parts.nameDescription = UiTree::ImageRect("Description", screen->transform(), {}, {10, 10});
  parts.magnifierImage = UiTree::ImageRect("Magnifier", screen->transform(), {}, {10, 10});
  screen->SetActive(true);
  EXPECT_EQ(parts.flares->color, Color::white()) << "not before the first frame";

  harness->Step();
  EXPECT_EQ(parts.flares->color, Color(1, 0, 0, 1));
  EXPECT_EQ(parts.nameImage->color, Color(0, 1, 0, 1));
  EXPECT_EQ(parts.nameDescription->color, Color(0, 0, 1, 1));
  EXPECT_EQ(parts.magnifierImage->color, Color(1, 1, 0, 1));
}

TEST_F(LoadScreenAnimationsTest, AMissingPartIsLoggedAndTheOthersStillPlay) {
  Canvas* canvas = UiTree::RootCanvas("Load Screen");
  auto* animations = canvas->gameObject()->AddComponent<LoadScreenAnimations>();
  // The other three fades and their images stay unset; the magnifier is the one complete pair.
  animations->magnifierAnimation = Fade("magnifier fade", Color(1, 1, 0, 1));
  animations->components.magnifierImage =
      UiTree::ImageRect("Magnifier", canvas->transform(), {}, {10, 10});
  harness->Step();
  EXPECT_TRUE(harness->LoggedError("an animation or its image is not set"));
  EXPECT_EQ(animations->components.magnifierImage->color, Color(1, 1, 0, 1));
}
