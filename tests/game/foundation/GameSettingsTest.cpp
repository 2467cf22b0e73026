/*
 * Checks how settings assets are read into objects, covering defaults for absent fields, clamping,
 * caching and failed loads. One fixture uses a scratch folder as resource root, where each test
 * writes its own asset; the other reads the assets that ship with the game. Instance keeps the
 * first object it manages to load, so a test has to write the file before that access, and a later
 * change takes effect only in a new harness.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/harness/Harness.h"
#include "engine/res/Resources.h"
#include "game/foundation/ApplicationSettings.h"
#include "game/foundation/GameSettings.h"
#include "game/foundation/HelpParametres.h"
#include "game/foundation/SettingsWindowParametres.h"
#include "support/TestPaths.h"

namespace {

// Builds a harness that finds resources in the given root alone. The label names a separate folder
// for its data, so that what a run stores does not end up among the assets.
std::unique_ptr<Harness> HarnessWithRoot(const std::filesystem::path& root, const char* label) {
  Harness::Options options;
  options.dataFolder = TestPaths::FreshDir(label);
  options.resourceRoots = {root};
  return std::make_unique<Harness>(std::move(options));
}

// A harness whose only resource root is a scratch folder the test writes fixture assets into.
class FixtureSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = TestPaths::FreshDir("settings");
    std::filesystem::create_directories(root / "Settings");
    harness = HarnessWithRoot(root, "data");
  }
  // Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
  // the text is written out before the caller goes on to load it.
  void WriteSettings(const std::string& text) {
    std::ofstream(root / "Settings" / "GameSettings.json") << text;
  }

  // The path is kept beside the harness, so a test can end the engine run, rewrite the asset and
  // start again on the same folder.
  std::filesystem::path root;
  std::unique_ptr<Harness> harness;
};

// Reads the game's own assets in place, so tests on this fixture should not write below the
// resource root.
class AuthoredSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { harness = HarnessWithRoot(TestPaths::Assets() / "Resources", "data"); }
  std::unique_ptr<Harness> harness;
};

}  // namespace

TEST_F(FixtureSettingsTest, AFieldTheAssetDoesNotStoreKeepsItsCodeDefault) {
  WriteSettings(R"({"gameParametres": {"startHints": 7}, "levelsOrder": [3, 1, 2]})");
  auto settings = GameSettings::Instance();
  ASSERT_TRUE(settings);
  // The asset stores startHints but not lifeCount in this group, so a partly filled group must
  // leave its other fields at their defaults.
  EXPECT_EQ(settings->gameParametres.lifeCount, 3);
  EXPECT_EQ(settings->gameParametres.startHints, 7);
  EXPECT_EQ(settings->levelsOrder, (std::vector<int>{3, 1, 2}));

  // Values are compared as doubles, which lets one table hold integer and floating-point fields.
  struct Default {
    const char* field;
    double actual;
    double expected;
  };
  const auto& s = *settings;
  // Expected values that binary cannot hold exactly have an f suffix. A float field widened to
  // double equals 1.1f widened the same way, but not the double 1.1. Values such as 2.75 are exact
  // in both types and need no suffix.
  const Default defaults[] = {
      {"levelTime", double(s.gameParametres.levelTime), 60},
      {"errorTime", double(s.gameParametres.errorTime), 30},
      {"startsAfterLvl", double(s.gameParametres.startsAfterLvl), 1},
      {"errorBlockTime", s.gameParametres.errorBlockTime, 1.0},
      {"tapRaycasetDeactivateDelay", s.gameParametres.tapRaycasetDeactivateDelay, 1.0},
      {"allertTime", s.allertParametres.allertTime, 30.0},
      {"allertSoundTime", s.allertParametres.allertSoundTime, 10.0},
      {"autoHintsLevels", double(s.autoHintsLevelsParametres.autoHintsLevels), 3},
      {"auto waitingTime", s.autoHintsLevelsParametres.waitingTime, 30.0},
      {"completeWindowDelay", s.windowsParametres.completeWindowDelay, 2.75},
      {"hardLvlCompleteWindowDelay", s.windowsParametres.hardLvlCompleteWindowDelay, 3.25},
      {"levelDestroyDelay", s.windowsParametres.levelDestroyDelay, 1.0},
      {"screenEdgeSpace", s.windowsParametres.screenEdgeSpace, 10.0},
      {"continueButtonInteractionDelayOnCompleteWindow",
       s.windowsParametres.continueButtonInteractionDelayOnCompleteWindow, 1.0},
      {"continueBtnAppearsInCompleteWindowDelay",
       s.windowsParametres.continueBtnAppearsInCompleteWindowDelay, 1.0},
      {"winParticleDelayOnCompleteWindow", s.windowsParametres.winParticleDelayOnCompleteWindow,
       1.0},
      {"starMovementDelayOnCompleteWindow", s.windowsParametres.starMovementDelayOnCompleteWindow,
       1.1f},
      {"starMovementTime", s.windowsParametres.starMovementTime, 1.5},
      {"starScaleDelayOnCompleteWindow", s.windowsParametres.starScaleDelayOnCompleteWindow, 1.0},
      {"showAdAfterCompleteDelay", s.windowsParametres.showAdAfterCompleteDelay, 1.0},
      {"metaAreaCompleteTextShowDelay", s.windowsParametres.metaAreaCompleteTextShowDelay, 1.5},
      {"rateUsAfterLvl", double(s.windowsParametres.rateUsAfterLvl), 3},
      {"minZoom", s.zoomParametres.minZoom, 1.0},
      {"maxZoom", s.zoomParametres.maxZoom, 2.0},
      {"hardLevelsMaxZoom", s.zoomParametres.hardLevelsMaxZoom, 2.5},
      {"pinchSpeed", s.zoomParametres.pinchSpeed, 0.01f},
      {"nudge waitingTime", s.hintButtonAnimationParametres.waitingTime, 15.0},
      {"animationInterval", s.hintButtonAnimationParametres.animationInterval, 5.0},
      {"maxErrorTry", double(s.hintButtonAnimationParametres.maxErrorTry), 2},
      {"interstitialAppearsLevel", double(s.adsParametres.interstitialAppearsLevel), 3},
      {"interstitialDelay", s.adsParametres.interstitialDelay, 60.0},
      {"bannerRefreshDelay", s.adsParametres.bannerRefreshDelay, 10.0},
      {"adNotReadySendEventDelay", s.adsParametres.adNotReadySendEventDelay, 30.0},
      {"startLoadingAfterLvl", double(s.serverParametres.startLoadingAfterLvl), 20},
      {"levelsInPackCount", double(s.serverParametres.levelsInPackCount), 10},
      {"hardLevelsCircleScale", s.hardLevelsParametres.hardLevelsCircleScale, 0.6f},
      {"checkmarkScaleFor12Differences", s.hardLevelsParametres.checkmarkScaleFor12Differences,
       0.8f},
      {"checkmarkScaleFor15Differences", s.hardLevelsParametres.checkmarkScaleFor15Differences,
       0.65f},
      {"addMetaStarsValue", double(s.cheatParametres.addMetaStarsValue), 20},
      {"centerTransformGizmoScale", s.lvlEditorParametres.centerTransformGizmoScale, 10.0},
      // Asset-only fields: nothing but the asset gives them a value.
      {"zoomSpeed", s.zoomParametres.zoomSpeed, 0},
      {"forceZoomSpeed", s.zoomParametres.forceZoomSpeed, 0},
      {"moveTreshHold", s.zoomParametres.moveTreshHold, 0},
      {"moveSpeed", s.zoomParametres.moveSpeed, 0},
      {"errorVibrationInterval", s.vibrationParametres.errorVibrationInterval, 0},
      {"bannerAppearsLevel", double(s.adsParametres.bannerAppearsLevel), 0},
      {"gapBetweenLvlPanels", s.windowsParametres.gapBetweenLvlPanels, 0},
  };
  for (const auto& d : defaults) EXPECT_EQ(d.actual, d.expected) << d.field;

  // Flags, lists, strings and structured values do not fit the numeric table and are checked one
  // by one.
  EXPECT_FALSE(s.hardLevelsParametres.useHardLevelsSign);
  EXPECT_FALSE(s.cheatParametres.isTutorialDisabled);
  EXPECT_TRUE(s.hardLevelsParametres.hardLevels.empty());
  EXPECT_TRUE(s.availableLanguages.empty());
  EXPECT_TRUE(s.printFontCharacterSet.empty());
  EXPECT_TRUE(s.help.emailAddress.empty());
  EXPECT_TRUE(s.help.termsUrl.empty());
  EXPECT_EQ(s.gameParametres.tapImageHighlightColor, Color());
  EXPECT_EQ(s.windowsParametres.upImageDelta, Vector3());
}

// Nothing checks what an asset stores: a life count of two billion would build two billion
// hearts, a pack of two billion levels would loop as long.
TEST_F(FixtureSettingsTest, AValueWithNoSaneBoundIsClampedIntoItsRangeWithAWarning) {
  // Some numbers are too large for the field's type, so the range has to be checked before
  // narrowing. 18446744073709551615 is 2^64 - 1 and would turn into -1 as a 32-bit int, yet the
  // upper limit is expected. In the same way -9223372036854775807 would turn into 1, and 1e300
  // does not fit a float.
  WriteSettings(R"({
    "gameParametres": {"lifeCount": 2147483548, "startHints": -5, "errorBlockTime": 1e300},
    "serverParametres": {"levelsInPackCount": 2000000000, "startLoadingAfterLvl": 18446744073709551615},
    "windowsParametres": {"completeWindowDelay": -3.5, "rateUsAfterLvl": -9223372036854775807},
    "zoomParametres": {"maxZoom": 2.5},
    "hintButtonAnimationParametres": {"animationInterval": 0}
  })");
  auto settings = GameSettings::Instance();
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->gameParametres.lifeCount, 10);
  // Values below a range move to its lower end, here from -5 to 0.
  EXPECT_EQ(settings->gameParametres.startHints, 0);
  EXPECT_FLOAT_EQ(settings->gameParametres.errorBlockTime, 10.f);
  EXPECT_EQ(settings->serverParametres.levelsInPackCount, 100);
  EXPECT_EQ(settings->serverParametres.startLoadingAfterLvl, 100000);
  EXPECT_FLOAT_EQ(settings->windowsParametres.completeWindowDelay, 0.f);
  // The lower limit of this field is -1 and not 0, so a stored -1 is a legal value.
  EXPECT_EQ(settings->windowsParametres.rateUsAfterLvl, -1);
  // Zero counts as out of range for this interval and is raised to 0.1, so the animation always
  // has some time between its repeats.
  EXPECT_FLOAT_EQ(settings->hintButtonAnimationParametres.animationInterval, 0.1f);
  EXPECT_FLOAT_EQ(settings->zoomParametres.maxZoom, 2.5f) << "a value in range is kept";
  // The warning names the field, the stored number and the range, which is enough to find the
  // entry in the asset. A field within its range, such as maxZoom, must not be mentioned.
  EXPECT_TRUE(
      harness->Logged("Asset field 'lifeCount' holds 2147483548, outside 1 to 10; 10 is used"));
  EXPECT_TRUE(
      harness->Logged("Asset field 'levelsInPackCount' holds 2000000000, outside 1 to 100"));
  EXPECT_FALSE(harness->Logged("'maxZoom'"));
}

TEST_F(FixtureSettingsTest, TheAssetIsLoadedOnceAndTheSameObjectIsReturned) {
  WriteSettings(R"({"gameParametres": {"lifeCount": 5}})");
  auto first = GameSettings::Instance();
  ASSERT_TRUE(first);
  // A changed file is not read again during the run.
  WriteSettings(R"({"gameParametres": {"lifeCount": 9}})");
  // Both handles point to one object, so a change made through one of them is seen through the
  // other.
  auto second = GameSettings::Instance();
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(second->gameParametres.lifeCount, 5);
}

TEST_F(FixtureSettingsTest, AMissingAssetIsLoggedAndTheNextAccessTriesAgain) {
  // A failed load must not be remembered, or the asset written below would not be found.
  EXPECT_FALSE(GameSettings::Instance());
  EXPECT_TRUE(harness->LoggedError("Settings/GameSettings"));
  WriteSettings(R"({"levelsOrder": [2, 1]})");
  auto settings = GameSettings::Instance();
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->levelsOrder, (std::vector<int>{2, 1}));
}

TEST_F(FixtureSettingsTest, AMalformedAssetIsLoggedAndYieldsNothing) {
  // Neither the list nor the object is closed, so parsing fails. The caller gets nothing rather
  // than half-filled settings, and the log names the asset.
  WriteSettings(R"({"levelsOrder": [1, 2)");
  EXPECT_FALSE(GameSettings::Instance());
  EXPECT_TRUE(harness->LoggedError("Settings/GameSettings"));
}

TEST_F(FixtureSettingsTest, ANewEngineRunLoadsTheAssetAfresh) {
  WriteSettings(R"({"gameParametres": {"lifeCount": 5}})");
  ASSERT_EQ(GameSettings::Instance()->gameParametres.lifeCount, 5);
  // The cached object has to end with the engine run. If it outlived the harness, the last check
  // would still read 5 instead of 4.
  harness.reset();
  WriteSettings(R"({"gameParametres": {"lifeCount": 4}})");
  harness = HarnessWithRoot(root, "data2");
  EXPECT_EQ(GameSettings::Instance()->gameParametres.lifeCount, 4);
}

TEST_F(FixtureSettingsTest, UpdateHelpParametresFillsTheLoadedHelpRecord) {
  // An empty object is a valid asset that leaves the fields at their defaults, so the texts
  // checked below come from the update and not from the file.
  WriteSettings("{}");
  HelpParametres::UpdateHelpParametres();
  // The record is read back through Instance, because the update returns nothing and writes into
  // the shared settings object.
  const HelpParametres& help = GameSettings::Instance()->help;
  EXPECT_EQ(help.emailAddress, "support@quillane.example");
  EXPECT_EQ(help.emailSubject, "Quillane");
  EXPECT_EQ(help.emailBody, "Hello Support Team! I'm writing to you with...");
  EXPECT_EQ(help.termsUrl, "https://quillane.example/policy#terms");
  EXPECT_EQ(help.privacyUrl, "https://quillane.example/policy#privacy");
  // The agreement has no page of its own and uses the privacy address.
  EXPECT_EQ(help.agreementUrl, help.privacyUrl);
  EXPECT_FALSE(help.androidGameAccountName.empty());
}

TEST(GameSettingsIndexTest, GetIndexByLevelIDGivesTheFirstPositionOrMinusOne) {
  struct Case {
    std::vector<int> order;
    int levelNumber;
    int expected;
  };
  // Positions count from 0. In {4, 7, 4} the id 4 stands at 0 and 2, and the first one is
  // returned. An id that is not listed gives -1, and so does any id with an empty order.
  const Case cases[] = {
      {{4, 7, 4}, 4, 0}, {{4, 7, 4}, 7, 1}, {{4, 7, 9, 7}, 7, 1},
      {{4, 7}, 5, -1},   {{}, 1, -1},       {{1, 2, 3}, 3, 2},
  };
  for (const auto& c : cases) {
    // The settings object is built directly, without a harness, because the search needs nothing
    // but its own list.
    GameSettings settings;
    settings.levelsOrder = c.order;
    EXPECT_EQ(settings.GetIndexByLevelID(c.levelNumber), c.expected) << "id " << c.levelNumber;
  }
}

TEST_F(AuthoredSettingsTest, TheShippedAssetLoadsWithoutErrorsAndOrdersSixtyLevels) {
  auto settings = GameSettings::Instance();
  ASSERT_TRUE(settings);
  // Anything above a plain message fails the test, so a shipped value that has to be clamped is
  // caught here as well as a load error.
  for (const auto& entry : harness->Log()) {
    EXPECT_EQ(entry.type, LogType::Log) << entry.message;
  }
  // A sorted copy equal to 1 to 60 proves that no level is missing or listed twice. The copy
  // matters, because sorting the shared object would destroy the order that is read next.
  std::vector<int> sorted = settings->levelsOrder;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> oneToSixty(60);
  std::iota(oneToSixty.begin(), oneToSixty.end(), 1);
  EXPECT_EQ(sorted, oneToSixty) << "the order is a permutation of the 60 built-in levels";
  EXPECT_EQ(settings->levelsOrder.front(), 1);
  EXPECT_EQ(settings->GetIndexByLevelID(1), 0);

  // A hard level that is absent from the order would have no position to be played at, so each
  // listed id must be found there.
  for (int hard : settings->hardLevelsParametres.hardLevels) {
    EXPECT_NE(settings->GetIndexByLevelID(hard), -1) << "hard level " << hard;
  }
  EXPECT_TRUE(settings->hardLevelsParametres.useHardLevelsSign);
  EXPECT_EQ(settings->adsParametres.bannerAppearsLevel, 3);
  // These four fields have a code default of 0, so a positive value proves that the asset stores
  // them.
  EXPECT_GT(settings->zoomParametres.zoomSpeed, 0);
  EXPECT_GT(settings->zoomParametres.forceZoomSpeed, 0);
  EXPECT_GT(settings->zoomParametres.moveTreshHold, 0);
  EXPECT_GT(settings->zoomParametres.moveSpeed, 0);
  EXPECT_FLOAT_EQ(settings->vibrationParametres.errorVibrationInterval, 0.1f);
  EXPECT_EQ(settings->help.emailAddress, "support@quillane.example");
  for (const auto* url :
       {&settings->help.termsUrl, &settings->help.privacyUrl, &settings->help.agreementUrl}) {
    // Searching backwards from position 0 can match at the start alone, so a result of 0 means the
    // address begins with this prefix, and any other address gives npos.
    EXPECT_EQ(url->rfind("https://quillane.example/", 0), 0u) << *url;
  }
}

TEST_F(AuthoredSettingsTest, ApplicationSettingsAndTheFourWindowLayoutsLoad) {
  auto app = ApplicationSettings::Instance();
  ASSERT_TRUE(app);
  // This asset is cached like the game settings: two calls give the same object.
  EXPECT_EQ(app.get(), ApplicationSettings::Instance().get());
  EXPECT_FALSE(app->appVersion.empty());
  EXPECT_EQ(app->supportEmail, "support@quillane.example");

  // The names are joined to the folder path below, so each one must match the file name of a
  // layout asset.
  for (const char* name : {"androidGameParametres", "androidMenuParametres", "iosGameParametres",
                           "iosMenuParametres"}) {
    auto layout =
        Resources::Load<SettingsWindowParametres>(std::string("Settings/SettingsWindow/") + name);
    ASSERT_TRUE(layout) << name;
    // The values are read through the interface, so the check covers what its accessors return and
    // not just the stored fields.
    const ISettingsWindowParametres& parametres = *layout;
    EXPECT_GT(parametres.ModalSize().x, 0) << name;
    // The window has to have a size and still fit into an area of 1080 by 1920.
    EXPECT_LE(parametres.ModalSize().x, 1080) << name;
    EXPECT_GT(parametres.ModalSize().y, 0) << name;
    EXPECT_LE(parametres.ModalSize().y, 1920) << name;
    EXPECT_LT(parametres.TextButtonsLocalPosition().y, 0) << name;
    // The back button is the window's only way out, over the menu as over a level.
    EXPECT_TRUE(parametres.IsContinueButtonActive()) << name;
  }
  // Only errors fail this test, whereas the test of the game settings rejects warnings too.
  for (const auto& entry : harness->Log()) {
    EXPECT_NE(entry.type, LogType::Error) << entry.message;
  }
}
