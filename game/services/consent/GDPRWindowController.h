#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Button;
class Image;
class Sprite;
class Text;

namespace Vessin {

class HindiBlockController;

// The consent popup: a logo or two, the header, the description, links to the terms and the
// privacy policy, and the accept button. Arabic and Hebrew come prepared for display and are drawn
// as given; Hindi and Thai take their own fonts. Links open in the system browser and leave the
// popup open.
class GDPRWindowController : public Component {
 public:
  struct Content {
    std::function<void()> onAccept;
    std::string header;
    std::string description;
    std::string termsLabel;
    std::string privacyLabel;
    std::string termsLink;
    std::string privacyLink;
    std::string acceptLabel;
    bool isHindi = false;
    // Arabic and Hebrew: every text is in display order, and the description may run wide.
    bool isOverflow = false;
    bool isThai = false;
    std::string companyName;
    std::shared_ptr<Sprite> companyLogo;
    std::shared_ptr<Sprite> secondLogo;
    // Taken and not used: the template's own label shows what it shows.
    std::string languageCode;
  };

  static constexpr float ThaiHeaderMaxSize = 80;
  static constexpr float ThaiDescriptionMaxSize = 60;
  static constexpr float ThaiLinkSize = 80;
  static constexpr float ThaiAcceptMaxSize = 80;

  Ref<Text> headerLabel;
  Ref<Text> descriptionLabel;
  Ref<Text> termsLabel;
  Ref<Text> privacyLabel;
  Ref<Text> acceptLabel;
  Ref<Button> acceptButton;
  Ref<Button> termsButton;
  Ref<Button> privacyButton;
  // Font families; empty is the renderer's default chain.
  std::string thaiFont;
  std::string hindiFont;
  std::string defaultFont;
  Ref<HindiBlockController> hindiBlock;
  Ref<Image> companyLogo;
  Ref<Image> secondLogo;
  // Hidden in debug builds.
  Ref<Text> languageCodeLabel;

  void Initialize(Content content);
};

}  // namespace Vessin
