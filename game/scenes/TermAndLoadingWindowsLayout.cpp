/*
 * Builds two separate windows that share the same start: a stretched root, switched off before its
 * component is added, then a backdrop. The terms window adds a panel whose three buttons call back
 * into it. The loading window has no panel or buttons; its caption and bar lie straight on the
 * backdrop, and it drives the bar through the reference it is given.
 */
#include "game/scenes/TermAndLoadingWindowsLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/ModalLayout.h"
#include "game/scenes/UiRects.h"
#include "game/windows/LoadingBar.h"
#include "game/windows/LoadingWindow.h"
#include "game/windows/TermWindow.h"

namespace {
constexpr Color kBarBack{0.86f, 0.83f, 0.92f, 1};
constexpr Color kBarFill{0.45f, 0.76f, 0.36f, 1};
}  // namespace

namespace TermAndLoadingWindowsLayout {
TermWindow* BuildTermWindow(Transform* canvas) {
  const ModalLayout kit;
  RectTransform* rect = UiRects::Stretched("TermWindow", canvas);
  GameObject* object = rect->gameObject();
  object->SetActive(false);
  auto* window = object->AddComponent<TermWindow>();
  ModalLayout::Backdrop(rect);
  RectTransform* panel = kit.Panel(rect, {900, 1080});
  ModalLayout::Label(panel, "terms_title", {0, 400}, {760, 120}, 80);
  ModalLayout::Label(panel, "terms_text", {0, 190}, {760, 280}, 54);
  // The callbacks hold a checked reference, so a tap that outlives the window is ignored.
  const Ref<TermWindow> ref(window);
  // From here down the buttons leave gaps of 40 and 30, and the last ends at -465, inside the
  // panel's lower edge at -540.
  kit.CaptionButton(panel, "button_primary", "button_accept", {0, -60}, {620, 150}, [ref] {
    if (ref) ref->OnButtonAcceptClicked();
  });
  kit.CaptionButton(panel, "button_blue", "privacy_policy", {0, -240}, {620, 130}, [ref] {
    if (ref) ref->OnButtonPrivacyClicked();
  });
  kit.CaptionButton(panel, "button_blue", "terms_of_use", {0, -400}, {620, 130}, [ref] {
    if (ref) ref->OnButtonAgreementClicked();
  });
  return window;
}

LoadingWindow* BuildLoadingWindow(Transform* canvas) {
  const ModalLayout kit;
  RectTransform* rect = UiRects::Stretched("LoadingWindow", canvas);
  GameObject* object = rect->gameObject();
  object->SetActive(false);
  auto* window = object->AddComponent<LoadingWindow>();
  ModalLayout::Backdrop(rect);
  ModalLayout::Label(rect, "loading", {0, 120}, {800, 120}, 76, Color::white());

  RectTransform* barRect = UiRects::Centred("Loading Bar", rect, {0, -40}, {720, 52});
  auto* back = barRect->gameObject()->AddComponent<Image>();
  // Track and fill use the same white sprite and differ only by the colours given to the bar
  // below.
  back->SetSprite(kit.UiSprite("rounded_white"));
  RectTransform* fillRect = UiRects::Stretched("Progress", barRect);
  auto* fill = fillRect->gameObject()->AddComponent<Image>();
  fill->SetSprite(kit.UiSprite("rounded_white"));
  // The fill always spans the whole track and is revealed from one side by its fill amount, so
  // progress never resizes the rectangle.
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  auto* bar = barRect->gameObject()->AddComponent<LoadingBar>();
  bar->background = back;
  bar->progressImage = fill;
  bar->backgroundColor = kBarBack;
  bar->progressImageColor = kBarFill;
  // Comes after the images and colours are assigned, since it can only apply what the bar already
  // holds.
  bar->ApplyEditorValues();
  window->loadingBar = bar;
  return window;
}
}  // namespace TermAndLoadingWindowsLayout
