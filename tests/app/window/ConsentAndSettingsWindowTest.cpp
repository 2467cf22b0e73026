// The consent popup and the settings window as a player meets them in the desktop window (under
// Xvfb when there is no display), driven by mouse clicks. The screenshots are kept in
// test-artifacts/app_window.
#include <gtest/gtest.h>

#include <string>
#include <nlohmann/json.hpp>

#include "app/GameStart.h"
#include "app/window/GameInWindow.h"
#include "engine/backend/sdl/TextPainter.h"
#include "engine/core/Configuration.h"
#include "engine/ui/Text.h"
#include "game/foundation/ImageColorLerp.h"
#include "game/gameplay/GameWindow.h"
#include "game/gameplay/LevelTimer.h"
#include "game/gameplay/TopMenu.h"
#include "game/persistence/UserDBManager.h"
#include "game/services/consent/GDPRWindowController.h"
#include "game/services/consent/HindiBlockController.h"
#include "game/windows/SettingsWindow.h"
#include "game/windows/WindowManager.h"

namespace {
struct Language {
  const char* language;
  const char* culture;
  const char* shot;
  // Arabic and Hebrew come prepared for display.
  bool displayOrder;
};

class ConsentAndSettingsWindowTest : public GameInWindow {
 protected:
  // A fresh device of that language and culture, in that country, with the game starting.
  void Start(const std::string& language, const std::string& culture, const std::string& country) {
    Configuration::Set({{"device", {{"language", language}, {"culture", culture}}},
                        {"consentPlatform", {{"country", country}}}});
    StartGame();
  }

  // Every character of the label is drawn by a face that has it and, for a label prepared for
  // display, in the order given.
  void ExpectDrawnWhole(const Text& label, const std::string& what) {
    if (!label.gameObject()->activeInHierarchy()) return;
    std::string drawn;
    for (const auto& line : engine.backend().textPainter().Layout(label, 1)) {
      for (const auto& placed : line) {
        EXPECT_GE(placed.piece.face, 0) << what << ": '" << placed.piece.text << "'";
        if (label.displayOrder()) {
          EXPECT_FALSE(placed.piece.rightToLeft) << what << " is reordered a second time";
        }
        for (char c : placed.piece.text) {
          if (c != ' ') drawn += c;
        }
      }
    }
    // Spaces at the ends of lines take no room, so they are left out of the comparison.
    if (label.displayOrder()) {
      std::string given;
      for (char c : label.text()) {
        if (c != '\n' && c != ' ') given += c;
      }
      EXPECT_EQ(drawn, given) << what << " is not drawn as given";
    }
  }
};

class ConsentPopupWindowTest : public ConsentAndSettingsWindowTest,
                               public ::testing::WithParamInterface<Language> {};

TEST_P(ConsentPopupWindowTest, ThePopupReadsRightInTheDevicesScript) {
  ASSERT_TRUE(display.ready()) << display.error();
  const Language& c = GetParam();
  Start(c.language, c.culture, "US");
  ASSERT_TRUE(StepUntil([] { return ConsentAnswers::PopupAccept() != nullptr; }, kStartFrames));
  engine.Step(kSettleFrames);
  auto* popup = FindObjectOfType<Vessin::GDPRWindowController>();
  ASSERT_NE(popup, nullptr);
  for (const auto& [label, what] :
       {std::pair{popup->headerLabel, "header"}, std::pair{popup->descriptionLabel, "description"},
        std::pair{popup->termsLabel, "terms"}, std::pair{popup->privacyLabel, "privacy"},
        std::pair{popup->acceptLabel, "accept"}}) {
    EXPECT_EQ(label->displayOrder(), c.displayOrder) << what;
    ExpectDrawnWhole(*label, what);
  }
  const bool hindi = std::string(c.language) == "Hindi";
  EXPECT_EQ(popup->hindiBlock->gameObject()->activeSelf(), hindi);
  EXPECT_EQ(popup->descriptionLabel->gameObject()->activeSelf(), !hindi);
  if (hindi) {
    EXPECT_TRUE(popup->hindiBlock->longBlock->activeSelf()) << "\"Quillane Games\" is long";
    for (Text* label : popup->hindiBlock->gameObject()->GetComponentsInChildren<Text>()) {
      ExpectDrawnWhole(*label, "Hindi block");
    }
  }
  Shoot(c.shot);

  Click(popup->acceptButton.get());
  ASSERT_TRUE(StepUntil([] { return GameSceneActive(); }, kStartFrames));
}

INSTANTIATE_TEST_SUITE_P(Scripts, ConsentPopupWindowTest,
                         ::testing::Values(Language{"Arabic", "ar-SA", "consent-ar.png", true},
                                           Language{"Hebrew", "he-IL", "consent-he.png", true},
                                           Language{"Hindi", "hi-IN", "consent-hi.png", false},
                                           Language{"Thai", "th-TH", "consent-th.png", false}),
                         [](const auto& info) { return std::string(info.param.language); });

TEST_F(ConsentAndSettingsWindowTest, ThePauseButtonOpensTheSettingsWindowOverThePausedLevel) {
  ASSERT_TRUE(display.ready()) << display.error();
  // In a consent country, so that the consent platform asks too and its choices are offered.
  Start("English", "en-GB", "GB");
  ASSERT_TRUE(StepUntil([] { return ConsentAnswers::PopupAccept() != nullptr; }, kStartFrames));
  Click(ConsentAnswers::PopupAccept());
  ASSERT_TRUE(StepUntil([] { return ConsentAnswers::PlatformDialog() != nullptr; }, kStartFrames));
  engine.Step(5);
  Shoot("consent-platform.png");
  Click(ConsentAnswers::PlatformDialog()->acceptAllButton.get());

  ASSERT_TRUE(StepUntil([] { return LevelInPlay() != nullptr; }, kStartFrames));
  // A new player is led through the first level's tutorial; with the menu tutorial done too, the
  // way to the menu shows.
  ASSERT_TRUE(FollowTheTutorial());
  UserRecord& user = UserDBManager::user->Current();
  user.isMenuTutorialComplete = true;
  user.Save();
  engine.Step(kSettleFrames);

  TopMenu* topMenu = FindObjectOfType<TopMenu>();
  ASSERT_NE(topMenu, nullptr);
  Click(topMenu->PauseButton());
  engine.Step(kSettleFrames);
  auto* settings = WindowManager::GetWindowInstance<SettingsWindow>();
  ASSERT_EQ(WindowManager::CurrentWindow(), settings);
  EXPECT_FALSE(LevelInPlay()->Timer()->IsRunning());
  EXPECT_TRUE(settings->buttonMainMenu->activeInHierarchy());
  EXPECT_TRUE(settings->privacySettings->activeInHierarchy());
  EXPECT_GT(settings->fadingShroud->targetImage->color.a, 0.5f) << "the level below is dimmed";
  Shoot("settings.png");

  Click(settings->buttonBack->transform()->gameObject()->GetComponent<Button>());
  engine.Step(kSettleFrames);
  EXPECT_EQ(WindowManager::CurrentWindow(), WindowManager::GetGameWindow());
  EXPECT_TRUE(LevelInPlay()->Timer()->IsRunning());
}
}  // namespace
