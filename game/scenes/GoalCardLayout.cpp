/*
 * Builds the goal card as a prefab: a root with the card's logic and its animator, and below it a
 * face that holds everything visible. The clips scale and fade the face and leave the root alone,
 * so whatever places the root is not disturbed by the animation. Two clip events lead back to the
 * card through handlers matched by name. This code defines the states but does not play them.
 */
#include "game/scenes/GoalCardLayout.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/GoalUIItem.h"
#include "game/scenes/MetaKit.h"
#include "game/scenes/UiRects.h"

namespace {
constexpr float kActivateSeconds = 0.35f;
constexpr float kClickedSeconds = 0.45f;
constexpr float kCompleteSeconds = 0.7f;
// Falls on the moment the checkmark is largest in the completion clip, 1.3 at 0.15 seconds, so the
// sound meets the peak.
constexpr float kCheckmarkAt = 0.15f;

// Scale and alpha of the card's face, and the size of its checkmark, by clip time.
void AddClips(Animator& animator, RectTransform* face, CanvasGroup* group, Transform* buy,
              Transform* checkmark) {
  // The tracks hold references and test them on each write, so a clip that runs on after an object
  // is destroyed does nothing to it. The deal clip also sets the price to 1 and the checkmark to 0
  // with single-key curves, which puts back a card that has already been through the other clips.
  Ref<Transform> faceRef(face), buyRef(buy), checkRef(checkmark);
  Ref<CanvasGroup> groupRef(group);
  const auto scaleOf = [](Ref<Transform> target) {
    return [target](float v) {
      if (target) target->localScale = {v, v, 1};
    };
  };
  const auto alpha = [groupRef](float v) {
    if (groupRef) groupRef->alpha = v;
  };
  // Dealt: the face pops in with its price.
  animator.AddState(AnimationClip("GoalUIActivate", kActivateSeconds)
                        .AddTrack("scale", AnimationCurve{{0, 0.7f}, {0.22f, 1.04f}, {0.35f, 1}},
                                  scaleOf(faceRef))
                        .AddTrack("alpha", AnimationCurve{{0, 0}, {0.18f, 1}}, alpha)
                        .AddTrack("buy", AnimationCurve{{0, 1}}, scaleOf(buyRef))
                        .AddTrack("check", AnimationCurve{{0, 0}}, scaleOf(checkRef)));
  // Bought: the price gives way to a checkmark, and the card stays so until it completes.
  animator.AddState(
      AnimationClip("GoalUIClicked", kClickedSeconds)
          .AddTrack("buy", AnimationCurve{{0, 1}, {0.12f, 1.2f}, {0.3f, 0}}, scaleOf(buyRef))
          .AddTrack("check", AnimationCurve{{0, 0}, {0.15f, 0}, {0.32f, 1.2f}, {0.45f, 1}},
                    scaleOf(checkRef)));
  // The card holds its size and opacity until about 0.4 seconds, then shrinks to 0.6 and fades out
  // by 0.7. AnimationComplete fires at that same 0.7, when nothing is visible any more, so ending
  // the card causes no flicker. There is no price track: the clip relies on GoalUIClicked having
  // shrunk the price to 0.
  AnimationClip complete("GoalUIComplete", kCompleteSeconds);
  complete.AddTrack("check", AnimationCurve{{0, 1}, {0.15f, 1.3f}, {0.3f, 1}}, scaleOf(checkRef))
      .AddTrack("scale", AnimationCurve{{0, 1}, {0.4f, 1.03f}, {0.7f, 0.6f}}, scaleOf(faceRef))
      .AddTrack("alpha", AnimationCurve{{0, 1}, {0.4f, 1}, {0.7f, 0}}, alpha)
      .AddEvent(kCheckmarkAt, "PlayCheckmarkSound")
      .AddEvent(kCompleteSeconds, "AnimationComplete");
  animator.AddState(std::move(complete));
}
}  // namespace

Prefab GoalCardLayout::Template() {
  return Prefab{
      "Goal Card", [](Transform* parent) {
        const MetaKit kit;
        RectTransform* root = UiRects::Centred("Goal Card", parent, {}, {Width, Height});
        auto* card = root->gameObject()->AddComponent<GoalUIItem>();
        RectTransform* face = UiRects::Stretched("Face", root);
        auto* group = face->gameObject()->AddComponent<CanvasGroup>();
        Image* plate = kit.Picture("Plate", kit.MetaSprite("goal_card"), face, {}, {Width, Height});
        plate->type = Image::Type::Sliced;
        // The card reaches from -440 to 440, so the slot's centre is at -310 and its left side at
        // -408, a margin of 32.
        Image* slot = kit.Picture("Icon Slot", kit.MetaSprite("goal_icon_slot"), face,
                                  {-Width / 2 + 130, 0}, {196, 196});
        card->iconImage = kit.Picture("Icon", nullptr, slot->transform(), {}, {176, 176});
        card->goalText = ModalLayout::Label(face, "", {-10, 0}, {360, 180}, 50);
        card->goalText->SetAlignment(TextAnchor::MiddleLeft);

        Button* buy = kit.IconButton("Buy Button", "button_primary", "", face, {Width / 2 - 160, 0},
                                     {260, 150}, nullptr);
        // If the button comes with an animator of its own, that one is switched off, so it cannot
        // compete with the card's clips over the button's scale.
        if (auto* pulse = buy->GetComponent<Animator>()) pulse->SetEnabled(false);
        card->upgradeButtonInPopup = buy;
        kit.Picture("Star", kit.UiSprite("star_small"), buy->transform(), {-62, 6}, {72, 72});
        card->costTextUpgradeButton =
            ModalLayout::Label(buy->transform(), "", {38, 6}, {120, 100}, 64, Color::white());
        Image* check = kit.Picture("Checkmark", kit.UiSprite("checkmark_on_bright"), face,
                                   {Width / 2 - 160, 0}, {150, 150});
        // Lies in the same spot as the buy button and is hidden by zero scale rather than by
        // switching it off, because the clips only change scale and could not bring back an
        // inactive object.
        check->transform()->localScale = {0, 0, 1};
        ParticleSystem* particle =
            MetaKit::Burst("Bought", buy->transform(), 24, 420, Color(1, 0.86f, 0.3f, 1));
        // Kept inactive so that the burst does not play as soon as the card is built; the card
        // holds the reference to start it.
        particle->gameObject()->SetActive(false);
        card->_particle = particle;

        auto* animator = root->gameObject()->AddComponent<Animator>();
        AddClips(*animator, face, group, buy->transform(), check->transform());
        const Ref<GoalUIItem> ref(card);
        // These names must equal the event names given to the completion clip, as the text is all
        // that links them. The card reference is tested first, in case the card is gone when the
        // event fires.
        animator->SetEventHandler("PlayCheckmarkSound", [ref] {
          if (ref) ref->PlayCheckmarkSound();
        });
        animator->SetEventHandler("AnimationComplete", [ref] {
          if (ref) ref->AnimationComplete();
        });
        return root->gameObject();
      }};
}
