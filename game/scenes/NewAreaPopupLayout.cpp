/*
 * Assembles the popup that offers the next area and fills in the fields OpenNewAreaPopup works
 * with. The root holds a panel with titles, two preview pictures stacked in one frame, a lock
 * above them and two buttons. Presses go to the MetaController, not to the popup itself. The
 * previews get no sprites and the area title no text id here, so they have to be filled before the
 * popup is shown. The lock is driven by a named animation whose name is shared by the skeleton
 * data, the pose and the popup.
 */
#include "game/scenes/NewAreaPopupLayout.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/MetaController.h"
#include "game/meta/OpenNewAreaPopup.h"
#include "game/meta/SkeletonPictures.h"
#include "game/scenes/MetaKit.h"
#include "game/scenes/UiRects.h"

namespace {
// One constant for all three users of the name; if they differed, the pose would no longer belong
// to the animation the popup names.
constexpr const char* kOpening = "open";
// Equals the last key of the lift and turn curves below, so change them together or the shackle's
// movement and the animation end at different times.
constexpr float kOpeningSeconds = 0.6f;
// The previews keep the thumbnails' shape.
constexpr Vector2 kPreviewSize{545, 605};

// The lock's shackle springs up and tilts as it opens.
SkeletonAnimation* Lock(const MetaKit& kit, Transform* parent) {
  RectTransform* lock = UiRects::Centred("Lock", parent, {0, -20}, {200, 240});
  auto* skeleton = lock->gameObject()->AddComponent<SkeletonAnimation>();
  auto data = std::make_shared<SkeletonData>();
  data->name = "Lock";
  // The data gives the animation only a name and a length; the visible movement comes from the
  // pose curves.
  data->AddAnimation({kOpening, kOpeningSeconds, {}});
  skeleton->skeletonData = data;
  Image* shackle =
      kit.Picture("Shackle", kit.MetaSprite("lock_shackle"), lock, {0, 50}, {140, 130});
  // Added after the shackle to lie over its lower end: the body reaches up to 35 and the shackle
  // down to -15, so 50 pixels are covered when closed.
  kit.Picture("Body", kit.MetaSprite("lock_body"), lock, {0, -40}, {180, 150});
  auto* poses = lock->gameObject()->AddComponent<SkeletonPictures>();
  poses->skeleton = skeleton;
  SkeletonPictures::Pose open;
  open.animation = kOpening;
  open.part = shackle->transform();
  open.lift = AnimationCurve{{0, 0}, {0.25f, 46}, {0.6f, 40}};
  // The tilt holds at 0 until 0.3 s, after the lift has peaked at 0.25 s, so the shackle comes up
  // before it turns.
  open.turn = AnimationCurve{{0, 0}, {0.3f, 0}, {0.6f, 24}};
  poses->poses = {open};
  return skeleton;
}
}  // namespace

OpenNewAreaPopup* NewAreaPopupLayout::Build(Transform* window, MetaController* meta) {
  const MetaKit kit;
  const Ref<MetaController> metaRef(meta);
  RectTransform* root = UiRects::Stretched("New Area Popup", window);
  auto* popup = root->gameObject()->AddComponent<OpenNewAreaPopup>();
  popup->newAreaBackground = root->gameObject();
  RectTransform* content = kit.Panel(root, {940, 1180}, {0, 40});
  content->gameObject()->name = "New Area Content";
  popup->newAreaContent = content->gameObject();
  ModalLayout::Label(content, "new_area_title", {0, 470}, {820, 100}, 64);
  popup->newAreaTittle = ModalLayout::Label(content, "", {0, 370}, {820, 90}, 52);

  RectTransform* frame = UiRects::Centred("Preview Frame", content, {0, 0}, kPreviewSize);
  popup->newAreaPreviewColor = kit.Picture("Preview Color", nullptr, frame, {}, kPreviewSize);
  // Created second, so the grey picture covers the colour one of the same size; the transition
  // effect goes on the grey one alone.
  Image* grey = kit.Picture("Preview Grey", nullptr, frame, {}, kPreviewSize);
  popup->newAreaPreviewGrey = grey;
  popup->transitionEffect = grey->gameObject()->AddComponent<UITransitionEffect>();
  popup->_skeleton = Lock(kit, frame);
  popup->_openingAnimation = kOpening;

  kit.CaptionButton(content, "button_primary", "button_open", {0, -440}, {480, 170},
                    [metaRef] {
                      if (metaRef) metaRef->OpenNewArea();
                    })
      ->gameObject()
      ->name = "Open New Area Button";
  // Centred near the panel's top right corner, so it sticks out by 15 to the side and 20 above.
  kit.IconButton("Close New Area Button", "button_close", "", content, {420, 540}, {130, 140},
                 [metaRef] {
                   if (metaRef) metaRef->HideNewAreaPopup(true);
                 });
  root->gameObject()->SetActive(false);
  // Beside the popup, not in it: the fireworks go off over the new area once the popup is gone.
  popup->explosionParticle =
      MetaKit::Burst("New Area Fireworks", window, 80, 1100, Color(1, 0.9f, 0.5f, 1));
  return popup;
}
