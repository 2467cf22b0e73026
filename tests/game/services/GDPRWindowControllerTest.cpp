/*
 * Checks that the consent popup turns one content struct into the right texts, fonts, sizes and
 * visible blocks, and that its buttons call back or open links. Each test starts from Texts(),
 * changes what it needs and passes the result to Popup(), which instantiates the prefab, adds the
 * callback and links, initialises the controller and steps one frame. The assertions then read the
 * controller's own labels, while taps show up in the accept counter or the recorded URLs.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenes/GDPRWindowLayout.h"
#include "game/services/consent/GDPRWindowController.h"
#include "game/services/consent/HindiBlockController.h"
#include "support/EngineTest.h"

namespace {
using Vessin::GDPRWindowController;

// The consent popup's template, copied and filled as the consent manager fills it.
class GDPRWindowControllerTest : public EngineTest {
 protected:
  // Takes the content by value because it overwrites the callback and both links, so the caller's
  // struct stays as it was. The layout is registered before its prefab path is loaded. The
  // returned reference is valid only while the instantiated object lives.
  GDPRWindowController& Popup(GDPRWindowController::Content content) {
    GDPRWindowLayout::Register();
    GameObject* copy = Instantiate(*Resources::LoadPrefab(GDPRWindowLayout::PrefabPath));
    auto* popup = copy->GetComponent<GDPRWindowController>();
    content.onAccept = [this] { ++accepted; };
    content.termsLink = "https://example.test/terms";
    content.privacyLink = "https://example.test/privacy";
    popup->Initialize(std::move(content));
    harness->Step();
    return *popup;
  }
  static GDPRWindowController::Content Texts() {
    GDPRWindowController::Content content;
    content.header = "Header";
    content.description = "Description";
    content.termsLabel = "Terms";
    content.privacyLabel = "Privacy";
    content.acceptLabel = "Accept";
    content.companyName = "Quillane Games";
    return content;
  }

  int accepted = 0;
};

TEST_F(GDPRWindowControllerTest, TheButtonsAcceptAndOpenTheLinksWithoutClosing) {
  GDPRWindowController& popup = Popup(Texts());
  EXPECT_EQ(popup.headerLabel->text(), "Header");
  EXPECT_EQ(popup.acceptLabel->text(), "Accept");
  EXPECT_FALSE(popup.secondLogo->gameObject()->activeSelf()) << "no second logo given";
  harness->Tap(popup.termsButton->gameObject());
  harness->Tap(popup.privacyButton->gameObject());
  EXPECT_EQ(Application::OpenedURLs(), (std::vector<std::string>{"https://example.test/terms",
                                                                 "https://example.test/privacy"}));
  // Both link taps must leave the counter at zero; only the third tap, on accept, raises it to
  // one.
  EXPECT_EQ(accepted, 0);
  harness->Tap(popup.acceptButton->gameObject());
  EXPECT_EQ(accepted, 1);
}

TEST_F(GDPRWindowControllerTest, HindiShowsItsBlockWithTheCompanyNameByItsLength) {
  struct Case {
    const char* company;
    bool longBlock;
  };
  // The two names sit on either side of the switch: "Quillane Co" has 11 characters and gets the
  // short block, "Quillane Cos" has 12 and gets the long one.
  for (const Case& c : {Case{"Quillane Co", false}, Case{"Quillane Cos", true}}) {
    SCOPED_TRACE(c.company);
    GDPRWindowController::Content content = Texts();
    content.isHindi = true;
    content.companyName = c.company;
    GDPRWindowController& popup = Popup(content);
    const Vessin::HindiBlockController& block = *popup.hindiBlock;
    EXPECT_TRUE(block.gameObject()->activeSelf());
    EXPECT_FALSE(popup.descriptionLabel->gameObject()->activeSelf());
    EXPECT_EQ(block.longBlock->activeSelf(), c.longBlock);
    EXPECT_EQ(block.shortBlock->activeSelf(), !c.longBlock);
    EXPECT_EQ((c.longBlock ? block.longCompanyName : block.shortCompanyName)->text(), c.company);
    for (const Ref<Text>& label :
         {popup.headerLabel, popup.termsLabel, popup.privacyLabel, popup.acceptLabel}) {
      EXPECT_EQ(label->font, "NotoSansDevanagari");
    }
    // Each pass instantiates its own popup, so the old one goes first and two are never alive
    // together.
    DestroyImmediate(popup.gameObject());
  }
}

TEST_F(GDPRWindowControllerTest, ThaiTakesItsFontAndSizesAndRightToLeftTextIsDrawnAsGiven) {
  GDPRWindowController::Content thai = Texts();
  thai.isThai = true;
  GDPRWindowController& popup = Popup(thai);
  for (const Ref<Text>& label : {popup.headerLabel, popup.descriptionLabel, popup.termsLabel,
                                 popup.privacyLabel, popup.acceptLabel}) {
    EXPECT_EQ(label->font, "NotoSansThai");
    EXPECT_FALSE(label->displayOrder());
  }
  EXPECT_FLOAT_EQ(popup.headerLabel->resizeTextMaxSize(), 80);
  EXPECT_FLOAT_EQ(popup.descriptionLabel->resizeTextMaxSize(), 60);
  // The two link labels take a fixed size of 80 with best fit off, while the other three are
  // checked by their best-fit maximum.
  EXPECT_FALSE(popup.termsLabel->resizeTextForBestFit());
  EXPECT_FLOAT_EQ(popup.termsLabel->fontSize(), 80);
  EXPECT_FLOAT_EQ(popup.privacyLabel->fontSize(), 80);
  EXPECT_FLOAT_EQ(popup.acceptLabel->resizeTextMaxSize(), 80);
  DestroyImmediate(popup.gameObject());

  // Neither language flag is set here, so display order and horizontal overflow depend on
  // isOverflow alone.
  GDPRWindowController::Content hebrew = Texts();
  hebrew.isOverflow = true;
  GDPRWindowController& shown = Popup(hebrew);
  for (const Ref<Text>& label : {shown.headerLabel, shown.descriptionLabel, shown.termsLabel,
                                 shown.privacyLabel, shown.acceptLabel}) {
    EXPECT_TRUE(label->displayOrder());
    EXPECT_EQ(label->font, "");
  }
  EXPECT_EQ(shown.descriptionLabel->horizontalOverflow(), HorizontalWrapMode::Overflow);
}
}  // namespace
