/*
 * Exercises the settings window over a level and over the menu: pausing and resuming, the saved
 * switches, the language, the mail and page links, the way to the menu and the consent buttons.
 * The fixture acts through taps and looks the window up anew on each call, so its helpers still
 * work after a restart within a test. Opening and closing are animated; Pause and Close step past
 * that, and a test that needs the shrink presses the back button directly instead. Consent tests
 * first run the consent flow against a configured platform, because the window's privacy button
 * depends on its outcome.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Configuration.h"
#include "engine/device/Application.h"
#include "engine/device/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/ImageColorLerp.h"
#include "game/gameplay/TopMenu.h"
#include "game/gameplay/UIZoomImage.h"
#include "game/localisation/LocaleService.h"
#include "game/localisation/LocalizedItem.h"
#include "game/persistence/UserDBTestSupport.h"
#include "game/scenes/GDPRWindowLayout.h"
#include "game/services/consent/UserConsentContext.h"
#include "game/services/consent/UserConsentManager.h"
#include "game/windows/MenuWindow.h"
#include "game/windows/SettingsWindow.h"
#include "game/windows/Switcher.h"
#include "game/windows/WindowsScenario.h"
#include "sdk/consent/ConsentPlatform.h"
#include "sdk/haptics/Haptics.h"
#include "support/ConsentAnswers.h"

namespace {
using Core::Services::LocaleService;
using Vessin::UserConsentContext;
using Vessin::UserConsentManager;

class SettingsWindowTest : public WindowsScenario {
 protected:
  static SettingsWindow& Settings() { return *WindowManager::GetWindowInstance<SettingsWindow>(); }
  static TopMenu& Top() { return *Window().GetComponentInChildren<TopMenu>(); }

  // The pause button, then the window's pop-in.
  void Pause() {
    harness->Tap(Top().PauseButton()->gameObject());
    ASSERT_TRUE(IsCurrent(Settings()));
    // Steps past the pop-in so that later taps and size checks meet the window at rest.
    harness->StepSeconds(0.5);
  }
  void Close() {
    Press(Settings().buttonBack->GetComponent<Button>());
    harness->StepSeconds(0.5);
  }
  void Flip(const Ref<Switcher>& switcher) {
    harness->Tap(switcher->gameObject()->GetComponentInChildren<Button>()->gameObject());
  }
  // The window's button whose label shows the text id.
  static Button* Labelled(const std::string& stringId) {
    for (Button* button : Buttons(Settings())) {
      // Inactive labels are searched too. Matching the id instead of the shown text keeps the
      // search working in any language.
      auto* item = button->gameObject()->GetComponentInChildren<LocalizedItem>(true);
      if (item && item->stringId == stringId) return button;
    }
    ADD_FAILURE() << "no button labelled " << stringId;
    return nullptr;
  }
  void PressLabelled(const std::string& stringId) { Press(Labelled(stringId)); }

  // Runs the consent flow of this start the way start-up does, the player accepting its screens.
  void RunConsentFlow(const nlohmann::json& platform) {
    // The platform's answers have to be in place before the flow starts.
    Configuration::Set({{"consentPlatform", platform}});
    GDPRWindowLayout::Register();
    bool finished = false;
    UserConsentManager::Instance().StartFlow([&finished] { finished = true; });
    // The limit of 64 * 25 = 1600 steps is 25 seconds at 64 frames a second.
    ASSERT_TRUE(ConsentAnswers::StepUntil(
        *harness, [&] { return finished; }, 64 * 25));
  }

  // On these fields alone a game starts in its level. The menu test adds isMenuTutorialStarted and
  // levelCompleteCount to start at the menu instead.
  static void BothTutorialsDone(UserRecord& user) {
    user.currentLevel = SafeInt(2);
    user.isTutorialComplete = true;
    user.isMenuTutorialComplete = true;
  }
};

TEST_F(SettingsWindowTest, PauseOpensTheWindowOverTheStoppedLevelAndBackRunsItOn) {
  StartAt(2);
  std::vector<bool> activity;
  ScopedConnection c = SettingsWindow::onSettingsWindowWindowActivity.Subscribe(
      [&](bool on) { activity.push_back(on); });
  harness->StepSeconds(1);
  Pause();
  EXPECT_EQ(activity, std::vector<bool>{true});
  EXPECT_TRUE(Window().gameObject()->activeSelf()) << "the level stays open below";
  EXPECT_EQ(Settings().modal->sizeDelta(), Vector2(900, 1330)) << "the game layout";
  EXPECT_GT(Settings().fadingShroud->targetImage->color.a, 0.5f) << "the level is dimmed";

  const float stopped = Controller().GameTime();
  harness->StepSeconds(3);
  EXPECT_FALSE(Level().Timer()->IsRunning());
  EXPECT_FLOAT_EQ(Controller().GameTime(), stopped) << "the level clock stands";
  // Taps meant for the level land on the window's backdrop.
  Tap(Up(0));
  EXPECT_EQ(Level().FoundedDifferences(), 0);

  Close();
  EXPECT_TRUE(IsCurrent(Window()));
  EXPECT_FALSE(Settings().gameObject()->activeSelf());
  // The extra parentheses keep the comma in the braces from splitting the macro's arguments; with
  // a single element, as above, none are needed.
  EXPECT_EQ(activity, (std::vector<bool>{true, false}));
  ASSERT_TRUE(Level().Timer()->IsRunning());
  // It ran again once the close animation ended, 0.2 s into the 0.5 s just stepped.
  EXPECT_NEAR(Controller().GameTime(), stopped + 0.3, 0.05);
  harness->StepSeconds(2);
  EXPECT_NEAR(Controller().GameTime(), stopped + 2.3, 0.05) << "the clock runs on";
}

TEST_F(SettingsWindowTest, AClosingWindowTakesNoSecondPress) {
  StartGame(&BothTutorialsDone);
  Pause();
  Press(Settings().buttonBack->GetComponent<Button>());
  // During the shrink: back again, the way to the menu, a switch.
  Press(Settings().buttonBack->GetComponent<Button>());
  Press(Settings().buttonMainMenu->GetComponent<Button>());
  // The switch's position is remembered, not assumed, so the check holds for either default.
  const bool music = User().isMusic;
  Flip(Settings().musicSwitcher);
  harness->StepSeconds(0.5);
  EXPECT_TRUE(IsCurrent(Window()));
  EXPECT_TRUE(Window().gameObject()->activeSelf()) << "the window below stays";
  EXPECT_TRUE(Level().Timer()->IsRunning());
  EXPECT_EQ(User().isMusic, music);

  // Opened again, it stays open: nothing of the last close is left over.
  Pause();
  harness->StepSeconds(1);
  EXPECT_TRUE(IsCurrent(Settings()));
  EXPECT_FLOAT_EQ(Settings().content->transform()->localScale.x, 1);
}

TEST_F(SettingsWindowTest, SwitchesAreSavedAtOnceAndSurviveARestart) {
  StartAt(2);
  // Music is set by hand so that the first flip below turns it off whatever the default is.
  User().isMusic = true;
  User().Save();
  Pause();
  EXPECT_TRUE(Settings().musicSwitcher->state);
  EXPECT_TRUE(Settings().vibrationSwitcher->state);

  // Drops earlier pulses. The list must stay empty through all three flips, so the music and sound
  // switches give no pulse either, though vibration is still on then.
  Haptics::ClearRecorded();
  Flip(Settings().musicSwitcher);
  Flip(Settings().soundSwitcher);
  Flip(Settings().vibrationSwitcher);
  {
    // Reads the file on disk rather than the record in memory, with no step after the flips. The
    // block ends the reader before the next flip saves again.
    RawFile db(dataFolder / "user.db");
    EXPECT_EQ(db.Value("User", 1, "isMusic"), "False") << "saved before the next frame";
    EXPECT_EQ(db.Value("User", 1, "isSound"), "False");
    EXPECT_EQ(db.Value("User", 1, "isVibration"), "False");
  }
  EXPECT_TRUE(Haptics::Recorded().empty()) << "turning vibration off gives no pulse";
  // The restart then has a mixed state to restore, off, off and on, so one value applied to all
  // switches would show.
  Flip(Settings().vibrationSwitcher);
  ASSERT_EQ(Haptics::Recorded().size(), 1u) << "turning it on gives one medium pulse";
  EXPECT_EQ(Haptics::Recorded()[0].milliseconds, 35);
  Close();

  LaunchGame();
  EXPECT_FALSE(User().isMusic);
  EXPECT_FALSE(User().isSound);
  EXPECT_TRUE(User().isVibration);
  int announced = 0;
  // Connected before the window opens, since opening is when the saved positions are applied.
  ScopedConnection c =
      Settings().musicSwitcher->onChangeState.Subscribe([&](bool) { ++announced; });
  Pause();
  EXPECT_FALSE(Settings().musicSwitcher->state);
  EXPECT_FALSE(Settings().soundSwitcher->state);
  EXPECT_TRUE(Settings().vibrationSwitcher->state);
  EXPECT_EQ(announced, 0) << "showing the saved positions announces nothing";
  // The switch shows its position: the "on" pieces only when on.
  for (const Ref<GameObject>& on : Settings().musicSwitcher->activateOnState) {
    EXPECT_FALSE(on->activeSelf());
  }
  for (const Ref<GameObject>& off : Settings().musicSwitcher->deactivateOnState) {
    EXPECT_TRUE(off->activeSelf());
  }
}

TEST_F(SettingsWindowTest, TheLanguageButtonStepsThroughEveryLanguageAndWraps) {
  StartAt(2);
  Pause();
  LocaleService& locale = LocaleService::Instance();
  const auto languages = locale.SupportedLanguages();
  ASSERT_EQ(languages.size(), 23u);
  ASSERT_EQ(locale.CurrentLanguage(), "English");
  Button* language = Labelled("set_language");
  // Starts at 1 because English, at index 0, is already set. The last step gives 23 % 23 = 0, so
  // the 23rd press comes back to English.
  for (size_t step = 1; step <= languages.size(); ++step) {
    Press(language);
    const auto& expected = languages[step % languages.size()];
    EXPECT_EQ(locale.CurrentLanguage(), expected.first) << step;
    // The label has to be in the language just chosen, so the expected text is looked up after the
    // press.
    EXPECT_EQ(Settings().langText->text(), locale.GetString("set_language")) << expected.first;
  }
  EXPECT_EQ(locale.CurrentLanguage(), "English") << "after the last language comes English";
  EXPECT_EQ(Settings().langText->text(), "English");
}

TEST_F(SettingsWindowTest, TheContactButtonWritesTheSupportMailAndTheLinksOpenTheirPages) {
  StartAt(2);
  Pause();
  PressLabelled("settings_contact");
  // The subject and body are percent-encoded: a space is %20, the brackets are %5B and %5D, the
  // apostrophe %27. The device id is read at run time, so the expected text is built around it.
  const std::string mail =
      "mailto:support@quillane.example?subject=Quillane%20%5Bv.1.0.0%5D%20device%20" +
      SystemInfo::deviceUniqueIdentifier() +
      "&body=Hello%20Support%20Team%21%20I%27m%20writing%20to%20you%20with...";
  ASSERT_FALSE(Application::OpenedURLs().empty());
  EXPECT_EQ(Application::OpenedURLs().back(), mail);
  EXPECT_TRUE(harness->Logged("ContactUs: " + mail));
  // In a mailto address a plus sign is a literal plus, so a space has to become %20 and a real
  // plus %2B.
  EXPECT_EQ(SettingsWindow::MyEscapeURL("a b+c"), "a%20b%2Bc");

  PressLabelled("user_agreement");
  PressLabelled("terms_of_use");
  PressLabelled("privacy_policy");
  const auto& opened = Application::OpenedURLs();
  // One mail and three pages. The check must be fatal, as the range below goes back three from the
  // end.
  ASSERT_GE(opened.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(opened.end() - 3, opened.end()),
            (std::vector<std::string>{"https://quillane.example/policy#privacy",
                                      "https://quillane.example/policy#terms",
                                      "https://quillane.example/policy#privacy"}));
}

TEST_F(SettingsWindowTest, TheWayToTheMenuShowsOnlyInALevelOnceBothTutorialsAreDone) {
  struct Case {
    const char* name;
    bool tutorial, menuTutorial, shown;
  };
  // Each flag is cleared once while the other stays set, so the button is shown to need both.
  for (const Case& c :
       {Case{"both done", true, true, true}, Case{"menu tutorial to do", true, false, false},
        Case{"first tutorial to do", false, true, false}}) {
    SCOPED_TRACE(c.name);
    StartGame([&](UserRecord& user) {
      user.currentLevel = SafeInt(2);
      user.isTutorialComplete = c.tutorial;
      user.isMenuTutorialComplete = c.menuTutorial;
    });
    Pause();
    EXPECT_EQ(Settings().buttonMainMenu->activeSelf(), c.shown);
  }

  // The quit window opens above the settings; continue there keeps the settings open.
  Settings().buttonMainMenu->SetActive(true);
  // The last case left the button hidden, so it had to be switched on by hand before the press.
  Press(Settings().buttonMainMenu->GetComponent<Button>());
  ASSERT_TRUE(IsCurrent(Quit()));
  harness->StepSeconds(0.5);
  PressContinue();
  harness->StepSeconds(0.5);
  EXPECT_TRUE(IsCurrent(Settings()));
  // Continue returns to the window beneath the dialog, here the settings, and not to the level, so
  // the pause goes on.
  EXPECT_FALSE(Level().Timer()->IsRunning()) << "the level waits until the settings close";
  EXPECT_TRUE(Level().components.UiZoomImage->isInputsBlocked)
      << "gestures wait until the settings close too";
  Close();
  EXPECT_TRUE(Level().Timer()->IsRunning());
  EXPECT_FALSE(Level().components.UiZoomImage->isInputsBlocked);
}

TEST_F(SettingsWindowTest, OverTheMenuTheWindowTakesTheMenuLayoutWithoutTheWayToTheMenu) {
  StartGame([](UserRecord& user) {
    BothTutorialsDone(user);
    user.isMenuTutorialStarted = true;
    user.levelCompleteCount = SafeInt(3);
  });
  MenuWindow* menu = WindowManager::GetMenuWindow();
  ASSERT_TRUE(IsCurrent(*menu));
  EXPECT_TRUE(menu->isOpened);
  Button* settingsButton = menu->menuComponents.settingsButton.get();
  harness->Tap(settingsButton->gameObject());
  ASSERT_TRUE(IsCurrent(Settings()));
  harness->StepSeconds(0.5);
  EXPECT_EQ(Settings().modal->sizeDelta(), Vector2(900, 1190));
  EXPECT_EQ(Settings().textButtonsParent->anchoredPosition(), Vector2(0, -425));
  EXPECT_FALSE(Settings().buttonMainMenu->activeSelf());
  // A new language rewrites the menu's level label under the window.
  Press(Labelled("set_language"));
  const int next = Controller().LevelIndex();
  EXPECT_EQ(menu->menuComponents.tmp_Level->text(),
            Format(LocaleService::Instance().GetString("level_number_small"), next));
  // Guards the check before it: had the language not changed, both sides there would be the same
  // English text.
  EXPECT_NE(menu->menuComponents.tmp_Level->text(), "Level " + std::to_string(next));
  Close();
  EXPECT_TRUE(IsCurrent(*menu));
}

TEST_F(SettingsWindowTest, ThePrivacySettingsButtonShowsWhenTheConsentManagerAsksForIt) {
  struct Case {
    const char* name;
    nlohmann::json platform;
    bool answeredBefore;
    bool shown;
  };
  // The platform comes first: without its answer, or with no consents, even DE shows no button.
  // After that, an earlier answer is enough by itself, as the US rows differ only in it.
  const Case cases[] = {
      {"no answer from the platform", {{"start", "never"}, {"country", "DE"}}, false, false},
      {"no consents", {{"services", nlohmann::json::array()}, {"country", "DE"}}, false, false},
      {"answered before, outside the countries", {{"country", "US"}}, true, true},
      {"in a consent country", {{"country", "DE"}}, false, true},
      {"outside the countries", {{"country", "US"}}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAt(2);
    // Both keys are written after the start and before the flow, so the flow meets them as earlier
    // answers.
    PlayerPrefs::SetInt(UserConsentContext::GdprConsentKey, 1);
    if (c.answeredBefore) PlayerPrefs::SetInt(UserConsentContext::CmpAnsweredKey, 1);
    RunConsentFlow(c.platform);
    Pause();
    EXPECT_EQ(UserConsentManager::Instance().NeedShowCmpButton(), c.shown);
    EXPECT_EQ(Settings().privacySettings->activeSelf(), c.shown);
  }
}

TEST_F(SettingsWindowTest, TheConsentButtonsOpenThePopupAndThePlatformsChoicesAgain) {
  StartAt(2);
  RunConsentFlow({{"country", "DE"}});
  ASSERT_EQ(PlayerPrefs::GetInt(UserConsentContext::GdprConsentKey), 1);
  // Accepting in the flow has stored the key. It is removed so that a write from the settings
  // popup could be noticed below.
  PlayerPrefs::DeleteKey(UserConsentContext::GdprConsentKey);
  Pause();

  // The popup from the settings: accepting it there stores nothing.
  PressLabelled("settings_consent");
  // The popup appears and goes a frame after the tap, hence a step on each side.
  harness->Step();
  ASSERT_NE(ConsentAnswers::PopupAccept(), nullptr);
  harness->Tap(ConsentAnswers::PopupAccept()->gameObject());
  harness->Step();
  EXPECT_EQ(ConsentAnswers::PopupAccept(), nullptr);
  EXPECT_FALSE(PlayerPrefs::HasKey(UserConsentContext::GdprConsentKey));
  EXPECT_TRUE(IsCurrent(Settings()));

  // The platform's layer, once at a time.
  const int shown = ConsentPlatform::FirstLayerShowCount();
  PressLabelled("settings_privacy");
  harness->Step();
  ASSERT_NE(ConsentAnswers::PlatformDialog(), nullptr);
  EXPECT_TRUE(harness->Logged("[Tarvek User Consent Manager] Show CMP not from start flow!"));
  // The dialog covers the window, so only code can ask a second time.
  UserConsentManager::Instance().Start(UserConsentManager::Instance().ShowCmpFromSettings());
  EXPECT_TRUE(
      harness->Logged("[Tarvek User Consent Manager] Another instance of settings is showing, or "
                      "preparing to show!"));
  // Two requests, one showing. The difference to `shown` is compared because the start flow may
  // already have shown the layer.
  EXPECT_EQ(ConsentPlatform::FirstLayerShowCount(), shown + 1);
  harness->Tap(ConsentAnswers::PlatformDialog()->denyButton->gameObject());
  harness->Step();
  EXPECT_EQ(ConsentAnswers::PlatformDialog(), nullptr);
  EXPECT_TRUE(harness->Logged("[Tarvek User Consent Manager] Waiting for CMP consent is done."));
  EXPECT_TRUE(IsCurrent(Settings()));
}
}  // namespace
