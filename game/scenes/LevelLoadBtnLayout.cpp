/*
 * Builds the play button with its loading logic, and the progress widget shown during a download.
 * The button's object stays inactive while its label, spinner and pulse are attached, and is
 * switched on once the references are in place. The progress widget instead keeps its holder
 * active and hides only the content below it, so the component on the holder is not switched off
 * along with what it shows.
 */
#include "game/scenes/LevelLoadBtnLayout.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/scenes/MetaKit.h"
#include "game/scenes/ModalLayout.h"
#include "game/scenes/SpinAnimation.h"
#include "game/scenes/UiRects.h"
#include "game/startup/LevelLoadBtn.h"
#include "game/startup/LoadingIcon.h"
#include "game/startup/ServerLoadWidget.h"

namespace {
constexpr Vector2 kSpinnerSize{72, 72};
constexpr Vector2 kWidgetSize{520, 48};
constexpr float kSpinPeriod = 1;

Image* SlicedImage(const ModalLayout& kit, const std::string& name, const std::string& sprite,
                   Transform* parent) {
  auto* image = UiRects::Stretched(name, parent)->gameObject()->AddComponent<Image>();
  image->SetSprite(kit.UiSprite(sprite));
  image->type = Image::Type::Sliced;
  image->raycastTarget = false;
  return image;
}

LoadingIcon* BuildSpinner(const ModalLayout& kit, LevelLoadBtn* button, Transform* parent) {
  RectTransform* rect = UiRects::Centred("Loading Icon", parent, {}, kSpinnerSize);
  // Anchored to the middle of the button's right edge and shifted by half of the button's text
  // padding, so the spinner follows that value if it changes before the build. A padding of -100,
  // for example, would put the spinner's centre 50 inside the edge.
  rect->SetAnchors({1, 0.5f}, {1, 0.5f});
  rect->SetAnchoredPosition({button->btnTextPaddingValue / 2, 0});
  auto* image = rect->gameObject()->AddComponent<Image>();
  image->SetSprite(kit.UiSprite("spinner"));
  image->raycastTarget = false;
  // The component goes on the button and not on the spinner, because the spinner's object is
  // switched off below and would take the component with it.
  auto* icon = parent->gameObject()->AddComponent<LoadingIcon>();
  icon->anim = SpinAnimation::Add(rect->gameObject(), kSpinPeriod);
  icon->loadingIconObj = rect->gameObject();
  rect->gameObject()->SetActive(false);
  return icon;
}

}  // namespace

namespace LevelLoadBtnLayout {
LevelLoadBtn* Build(const ModalLayout& kit, const std::string& name, Transform* parent,
                    Vector2 position, Vector2 size) {
  RectTransform* rect = UiRects::Centred(name, parent, position, size);
  GameObject* object = rect->gameObject();
  // Off while it is wired, so that its first check runs with every reference set.
  object->SetActive(false);
  auto* image = object->AddComponent<Image>();
  image->SetSprite(kit.UiSprite("button_primary"));
  image->type = Image::Type::Sliced;
  auto* button = object->AddComponent<Button>();
  button->targetGraphic = image;
  auto* loadBtn = object->AddComponent<LevelLoadBtn>();
  loadBtn->button = button;
  // Tested on each click, so a listener that outlives the load logic does nothing.
  const Ref<LevelLoadBtn> ref(loadBtn);
  button->onClick.AddListener([ref] {
    if (ref) ref->OnLevelLoadBtnClick();
  });

  RectTransform* labelRect = UiRects::Stretched("Label", rect);
  auto* label = labelRect->gameObject()->AddComponent<Text>();
  label->color = Color::white();
  label->raycastTarget = false;
  label->SetAlignment(TextAnchor::MiddleCenter);
  // The nominal size equals the upper limit of the fitting range, so short text stays at 60 and
  // only text that is too long shrinks, down to 30 at the least.
  label->SetFontSize(60);
  label->SetResizeTextForBestFit(true);
  label->SetResizeTextMinSize(30);
  label->SetResizeTextMaxSize(60);
  loadBtn->btnText = label;
  // Needs the load button, whose padding places the spinner, so this cannot come before that
  // component is added.
  loadBtn->loadingIcon = BuildSpinner(kit, loadBtn, rect);
  loadBtn->btnAnimator = MetaKit::Pulse(object);
  // The usable look to begin with: the check turns it offline when the next pack is missing.
  loadBtn->ResetBtnUI();
  object->SetActive(true);
  return loadBtn;
}

// Children are drawn in the order they are added: background, fill, then the percentage on top of
// both. Adding the label earlier would put it behind the bar.
ServerLoadWidget* BuildProgressWidget(const ModalLayout& kit, Transform* parent, Vector2 position) {
  RectTransform* holder = UiRects::Centred("Server Load Widget", parent, position, kWidgetSize);
  auto* widget = holder->gameObject()->AddComponent<ServerLoadWidget>();
  RectTransform* content = UiRects::Stretched("Content", holder);
  widget->contentObj = content->gameObject();

  // The percentage is written on the bar itself, so the widget fits the narrow band under the
  // button.
  RectTransform* barRect = UiRects::Stretched("Download Slider", content);
  SlicedImage(kit, "Background", "progress_back", barRect);
  RectTransform* fillArea = UiRects::Stretched("Fill Area", barRect);
  Image* fill = SlicedImage(kit, "Fill", "progress_fill", fillArea);
  auto* slider = barRect->gameObject()->AddComponent<Slider>();
  // The slider resizes this rectangle within the fill area to match its value, so the fill needs
  // no size of its own.
  slider->fillRect = static_cast<RectTransform*>(fill->transform());
  // It shows progress; it is not a control.
  slider->interactable = false;
  // A slider that cannot be used would otherwise take on its disabled look, and the bar would
  // appear faded.
  slider->transition = Selectable::Transition::None;
  // Sets the starting value without calling the slider's change listeners.
  slider->SetValueWithoutNotify(0);
  widget->downloadSlider = slider;
  widget->percentsText = ModalLayout::Label(content, "", {0, 0}, kWidgetSize, 34, Color::white());
  content->gameObject()->SetActive(false);
  return widget;
}
}  // namespace LevelLoadBtnLayout
