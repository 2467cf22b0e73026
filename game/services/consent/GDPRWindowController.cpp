/*
 * Fills the popup from one Content value: logos first, then fonts and sizing by language, then the
 * texts, and last the button listeners. Widget references are tested before use, so a template may
 * leave some of them out.
 */
#include "game/services/consent/GDPRWindowController.h"

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/consent/HindiBlockController.h"

namespace Vessin {
namespace {
void UseFont(Text* label, const std::string& font) {
  if (label) label->font = font;
}

// Best fit lets the text shrink to its box, with maxSize as the upper limit.
void FitUpTo(Text* label, float maxSize) {
  if (!label) return;
  label->SetResizeTextForBestFit(true);
  label->SetResizeTextMaxSize(maxSize);
}

void FixedSize(Text* label, float size) {
  if (!label) return;
  label->SetResizeTextForBestFit(false);
  label->SetFontSize(size);
}

// The order flag is set before the text, so the new text is never held under the previous flag.
void SetText(Text* label, const std::string& text, bool displayOrder) {
  if (!label) return;
  label->SetDisplayOrder(displayOrder);
  label->SetText(text);
}
}  // namespace

void GDPRWindowController::Initialize(Content content) {
  if (companyLogo) companyLogo->SetSprite(content.companyLogo);
  if (secondLogo) {
    // Without a second logo the whole object is hidden, so no empty image is left in the layout.
    secondLogo->gameObject()->SetActive(content.secondLogo != nullptr);
    secondLogo->SetSprite(content.secondLogo);
  }

  Text* labels[] = {headerLabel.get(), descriptionLabel.get(), termsLabel.get(), privacyLabel.get(),
                    acceptLabel.get()};
  // Hindi is tested before Thai and wins if both are set. The description label is left out of the
  // font change because the Hindi block takes its place.
  if (content.isHindi) {
    for (Text* label :
         {headerLabel.get(), termsLabel.get(), privacyLabel.get(), acceptLabel.get()}) {
      UseFont(label, hindiFont);
    }
    if (hindiBlock) hindiBlock->Show(content.companyName);
    if (descriptionLabel) descriptionLabel->gameObject()->SetActive(false);
  } else if (content.isThai) {
    for (Text* label : labels) UseFont(label, thaiFont);
    FitUpTo(headerLabel.get(), ThaiHeaderMaxSize);
    FitUpTo(descriptionLabel.get(), ThaiDescriptionMaxSize);
    FixedSize(termsLabel.get(), ThaiLinkSize);
    FixedSize(privacyLabel.get(), ThaiLinkSize);
    FitUpTo(acceptLabel.get(), ThaiAcceptMaxSize);
  } else {
    for (Text* label : labels) UseFont(label, defaultFont);
  }
  if (content.isOverflow && descriptionLabel) {
    descriptionLabel->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  }

  SetText(headerLabel.get(), content.header, content.isOverflow);
  SetText(descriptionLabel.get(), content.description, content.isOverflow);
  SetText(termsLabel.get(), content.termsLabel, content.isOverflow);
  SetText(privacyLabel.get(), content.privacyLabel, content.isOverflow);
  SetText(acceptLabel.get(), content.acceptLabel, content.isOverflow);

  // Listeners are added without removing earlier ones, so a second Initialize on the same window
  // would make one press act twice.
  if (acceptButton) acceptButton->onClick.AddListener(std::move(content.onAccept));
  if (termsButton) {
    // The link is copied into the listener because content is gone once Initialize returns.
    termsButton->onClick.AddListener([link = content.termsLink] { Application::OpenURL(link); });
  }
  if (privacyButton) {
    privacyButton->onClick.AddListener(
        [link = content.privacyLink] { Application::OpenURL(link); });
  }

#ifndef NDEBUG
  if (languageCodeLabel) languageCodeLabel->gameObject()->SetActive(false);
#endif
}

}  // namespace Vessin
