/*
 * Runs the locale service on made-up devices and checks which text table it picks, what a text
 * falls back to and what gets logged. A test calls StartDevice with a system language, a culture
 * and, where needed, its own table folders, and then works through LocaleService::Instance(), so
 * the device has to be set up before the service is asked. Expected texts come from ShippedText or
 * from small tables in the test. A test that needs a second run resets harness before it starts
 * the next device.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LocaleTestSupport.h"
#include "engine/core/Debug.h"
#include "game/localisation/LocaleService.h"

using Core::Services::LocaleService;

namespace {

// One device and what it should lead to. The code is listed beside the language because it does
// not follow from the name: Spanish has ES-EU and Ukrainian has UA.
struct DeviceCase {
  std::string systemLanguage;
  std::string culture;
  std::string language;  // expected
  std::string code;      // of the table that must be loaded
};

class DeviceLanguageTest : public LocaleTest, public testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceLanguageTest, PicksTheLanguageAndLoadsItsTable) {
  const DeviceCase& c = GetParam();
  StartDevice(c.systemLanguage, c.culture);
  auto& service = LocaleService::Instance();
  EXPECT_EQ(service.CurrentLanguage(), c.language);
  // The current language could be right while the wrong table is loaded, so a text is compared
  // with the one in the expected table as well.
  EXPECT_EQ(service.GetString("set_language"), ShippedText(c.code, "set_language"));
  // Requested and resulting name are the same even for a device that ends up in English: de-AT
  // logs English twice. The choice of English is made before the switch, unlike for a missing
  // table, where the log keeps the name that was asked for.
  EXPECT_TRUE(harness->Logged("Language changed: " + c.language + ", result: " + c.language));
}

INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceLanguageTest,
    testing::Values(DeviceCase{"German", "de-DE", "German", "DE"},
                    // Cultures are matched exactly, so an Austrian German device gets English.
                    DeviceCase{"German", "de-AT", "English", "EN"},
                    DeviceCase{"Spanish", "es-ES", "Spanish", "ES-EU"},
                    DeviceCase{"Spanish", "es-MX", "Spanish(LATAM)", "ES_LA"},
                    DeviceCase{"Spanish", "en-US", "Spanish(LATAM)", "ES_LA"},
                    DeviceCase{"Portuguese", "pt-BR", "Portuguese(BR)", "PT-BR"},
                    DeviceCase{"Portuguese", "pt-PT", "Portuguese", "PT-EU"},
                    // Chinese and Arabic go by the system language whatever the culture says.
                    DeviceCase{"ChineseSimplified", "zh-CN", "ChineseSimplified", "ZH-S"},
                    DeviceCase{"ChineseTraditional", "zh-TW", "ChineseTraditional", "ZH-T"},
                    DeviceCase{"ChineseTraditional", "en-US", "ChineseTraditional", "ZH-T"},
                    DeviceCase{"Chinese", "zh-CN", "English", "EN"},
                    DeviceCase{"Arabic", "ar-EG", "Arabic", "AR"},
                    // Everything else goes by the culture, not the system language.
                    DeviceCase{"English", "ru-RU", "Russian", "RU"},
                    DeviceCase{"Russian", "en-CA", "English", "EN"},
                    DeviceCase{"Ukrainian", "uk-UA", "Ukrainian", "UA"},
                    DeviceCase{"Hebrew", "he-IL", "Hebrew", "HE"},
                    DeviceCase{"Japanese", "ja-JP", "Japanese", "JA"},
                    DeviceCase{"Dutch", "nl-NL", "English", "EN"},
                    DeviceCase{"Unknown", "", "English", "EN"}),
    [](const testing::TestParamInfo<DeviceCase>& info) {
      // GoogleTest accepts only letters, digits and underscores here and wants each name to be
      // unique. "German" with "de-DE" becomes German_de_DE_0, and the last case, whose culture is
      // empty, becomes Unknown__18.
      std::string name = info.param.systemLanguage + "_" + info.param.culture;
      for (char& ch : name) {
        if (ch == '-') ch = '_';
      }
      return name + "_" + std::to_string(info.index);
    });

TEST_F(LocaleTest, KnowsTheGameLanguagesInTheirOrderWithTheirCodes) {
  StartDevice("English", "en-US");
  // Compared as a list, so the order counts as much as the content. The codes mix hyphens and
  // underscores, as in ES-EU and ES_LA, and are part of the table names, such as text_DE, so they
  // must not be made uniform.
  const std::vector<std::pair<std::string, std::string>> expected = {{"English", "EN"},
                                                                     {"Russian", "RU"},
                                                                     {"German", "DE"},
                                                                     {"Spanish", "ES-EU"},
                                                                     {"Spanish(LATAM)", "ES_LA"},
                                                                     {"French", "FR"},
                                                                     {"Portuguese", "PT-EU"},
                                                                     {"Portuguese(BR)", "PT-BR"},
                                                                     {"Korean", "KO"},
                                                                     {"Japanese", "JA"},
                                                                     {"Hindi", "HI"},
                                                                     {"Malay", "MS"},
                                                                     {"ChineseSimplified", "ZH-S"},
                                                                     {"ChineseTraditional", "ZH-T"},
                                                                     {"Italian", "IT"},
                                                                     {"Thai", "TH"},
                                                                     {"Indonesian", "ID"},
                                                                     {"Vietnamese", "VI"},
                                                                     {"Polish", "PL"},
                                                                     {"Turkish", "TR"},
                                                                     {"Ukrainian", "UA"},
                                                                     {"Arabic", "AR"},
                                                                     {"Hebrew", "HE"}};
  EXPECT_EQ(LocaleService::Instance().SupportedLanguages(), expected);
}

TEST_F(LocaleTest, EveryLanguageLoadsItsOwnShippedTable) {
  StartDevice("English", "en-US");
  auto& service = LocaleService::Instance();
  for (const auto& [name, code] : service.SupportedLanguages()) {
    // The returned pair tells what was really loaded. A language whose table failed would come
    // back as English with EN and fail both checks.
    const auto [language, loadedCode] = service.SetLanguage(name);
    EXPECT_EQ(language, name);
    EXPECT_EQ(loadedCode, code);
    EXPECT_EQ(service.GetString("set_language"), ShippedText(code, "set_language")) << name;
  }
  // Checked once after the loop, so it covers the start and each switch. The errors for a table
  // that is not found, not valid JSON or not an array begin with these words.
  EXPECT_FALSE(harness->LoggedError("Text table"));
}

TEST_F(LocaleTest, StartLogsTheDefaultLanguageThenTheDeviceLanguageThenTheRun) {
  StartDevice("German", "de-DE");
  LocaleService::Instance();
  const int defaultLine = LogIndex("Default Language changed: English");
  const int languageLine = LogIndex("Language changed: German, result: German");
  const int runLine = LogIndex("<color=yellow>LocaleService Run</color>");
  // Only the first index needs a check against 0. The others have to be greater than the one
  // before, so a negative index for an absent line fails there too.
  ASSERT_GE(defaultLine, 0);
  EXPECT_GT(languageLine, defaultLine);
  EXPECT_GT(runLine, languageLine);
}

// The mark contains the id that was asked for. The known id in the second check shows that a
// failed lookup does not disturb later ones.
TEST_F(LocaleTest, AnUnknownIdReadsAsAnErrorMark) {
  StartDevice("English", "en-US");
  EXPECT_EQ(LocaleService::Instance().GetString("no_such_text"), "[Error=no_such_text]");
  EXPECT_EQ(LocaleService::Instance().GetString("button_hint"), ShippedText("EN", "button_hint"));
}

// Small tables of our own, so that each fallback has a row to show it.
class LocaleFallbackTest : public LocaleTest {
 protected:
  void SetUp() override {
    // The rows differ in where a text exists. shared is in both tables and twice in the Russian
    // one, english_only and russian_only are in one table each, and blank and no_text have a
    // usable text only in English. no_text_anywhere has an id in Russian but no text in either
    // table.
    root_ = TablesRoot("tables", {{"EN", R"([
                 {"id": "shared", "text": "Shared"},
                 {"id": "english_only", "text": "Only English"},
                 {"id": "blank", "text": "Blank in English"},
                 {"id": "no_text", "text": "No text in English"}])"},
                                  {"RU", R"([
                 {"id": "shared", "text": "Первая"},
                 {"id": "shared", "text": "Общая"},
                 {"id": "russian_only", "text": "Только русский"},
                 {"id": "blank", "text": "  "},
                 {"id": "no_text"},
                 {"id": "no_text_anywhere"}])"}});
    // The test's own folder is the sole root, so no shipped table can fill a gap.
    StartDevice("Russian", "ru-RU", {root_});
  }

  // Kept so that a test can start a second device on the same tables.
  std::filesystem::path root_;
};

TEST_F(LocaleFallbackTest, ALaterRowOfTheSameIdWins) {
  EXPECT_EQ(LocaleService::Instance().GetString("shared"), "Общая");
}

// The Russian text of blank is two spaces and counts as no text, just like the absent field of
// no_text.
TEST_F(LocaleFallbackTest, BlankOrMissingTextFallsBackToEnglish) {
  auto& service = LocaleService::Instance();
  EXPECT_EQ(service.GetString("blank"), "Blank in English");
  EXPECT_EQ(service.GetString("no_text"), "No text in English");
  // Without an English row the one space stands.
  EXPECT_EQ(service.GetString("no_text_anywhere"), " ");
}

// The fallback repairs rows of the current table and does not add any. With no Russian row for the
// id, the English text is not consulted.
TEST_F(LocaleFallbackTest, AnIdOnlyEnglishHasIsStillAnErrorInAnotherLanguage) {
  EXPECT_EQ(LocaleService::Instance().GetString("english_only"), "[Error=english_only]");
}

// Loading English lays its rows over the texts already held and does not clear them first: shared
// is replaced, while russian_only stays readable after the switch.
TEST_F(LocaleFallbackTest, SwitchingToEnglishKeepsTheTextsEnglishLacks) {
  auto& service = LocaleService::Instance();
  service.SetLanguage("English");
  EXPECT_EQ(service.GetString("shared"), "Shared");
  EXPECT_EQ(service.GetString("english_only"), "Only English");
  EXPECT_EQ(service.GetString("russian_only"), "Только русский");
}

TEST_F(LocaleFallbackTest, AMissingTableGivesEnglishAndSaysSo) {
  // Only our root: it has no German table.
  harness.reset();
  // SetUp has already started a device, so the first harness is gone before this second start, and
  // the log checked below belongs to this run.
  StartDevice("Russian", "ru-RU", {root_});
  // German is a language the service knows, so the request gets as far as looking for the table
  // and fails there. The error names the table, and the final log line has both the requested and
  // the resulting language.
  const auto result = LocaleService::Instance().SetLanguage("German");
  EXPECT_EQ(result, LocaleService::Language("English", "EN"));
  EXPECT_EQ(LocaleService::Instance().CurrentLanguage(), "English");
  EXPECT_EQ(LocaleService::Instance().GetString("shared"), "Shared");
  EXPECT_TRUE(harness->LoggedError("Text table not found: Localization/text_DE"));
  EXPECT_TRUE(harness->Logged("Language changed: German, result: English"));
}

// The starting language is Russian, so English can only come from the failed switch and not from
// what was loaded before.
TEST_F(LocaleTest, ANameOutsideTheListLoadsEnglish) {
  StartDevice("Russian", "ru-RU");
  auto& service = LocaleService::Instance();
  EXPECT_EQ(service.SetLanguage("Klingon"), LocaleService::Language("English", "EN"));
  EXPECT_EQ(service.CurrentLanguage(), "English");
  EXPECT_EQ(service.GetString("set_language"), ShippedText("EN", "set_language"));
  EXPECT_TRUE(harness->Logged("Language changed: Klingon, result: English"));
}

TEST_F(LocaleTest, ASwitchAnnouncesTheNewTableThenLogsThenCallsBack) {
  StartDevice("English", "en-US");
  auto& service = LocaleService::Instance();
  std::vector<std::string> seen;
  // The order is proved by what lands in seen. The event reads the text and the language, so both
  // must be new by then, and it adds an extra entry if the log line is already there. The callback
  // adds its entry only if the line is there. A wrong order therefore gives a list of another
  // length or content.
  ScopedConnection connection = service.onLanguageChanged.Subscribe([&] {
    seen.push_back("event " + service.GetString("set_language") + " " + service.CurrentLanguage());
    if (harness->Logged("Language changed: French")) seen.push_back("logged before the event");
  });
  const auto result = service.SetLanguage("French", [&] {
    if (harness->Logged("Language changed: French, result: French")) seen.push_back("callback");
  });
  EXPECT_EQ(result, LocaleService::Language("French", "FR"));
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "event " + ShippedText("FR", "set_language") + " French", "callback"}));
}

TEST_F(LocaleTest, AMalformedTableIsReportedAndTheServiceCarriesOnInEnglish) {
  // The closing bracket of the array is absent. This folder goes in front of the shipped tables,
  // which have a German one too, yet the result is English: a broken table ends the search and is
  // not passed over for the next folder.
  const auto root = TablesRoot("broken", {{"DE", R"([{"id": "button_hint", "text": "Tipp"})"}});
  StartDevice("German", "de-DE", InFrontOfShipped(root));
  auto& service = LocaleService::Instance();
  EXPECT_EQ(service.CurrentLanguage(), "English");
  EXPECT_EQ(service.GetString("button_hint"), ShippedText("EN", "button_hint"));
  EXPECT_TRUE(harness->LoggedError("Text table Localization/text_DE is not valid JSON"));
  EXPECT_TRUE(harness->Logged("Language changed: German, result: English"));
}

TEST_F(LocaleTest, RowsThatAreNotIdAndTextAreSkippedAndTheRestLoads) {
  // Elements count from 0, so 1 is the bare string, 2 the row without an id and 3 the row with a
  // number as its text. Elements 0 and 4 around them must load.
  const auto root = TablesRoot("rows", {{"DE", R"([
      {"id": "button_hint", "text": "Tipp"},
      "button_continue",
      {"text": "Ohne Kennung"},
      {"id": "settings_title", "text": 7},
      {"id": "settings_music", "text": "Musik"}])"},
                                        {"FR", R"({"id": "button_hint", "text": "Indice"})"}});
  StartDevice("German", "de-DE", InFrontOfShipped(root));
  auto& service = LocaleService::Instance();
  EXPECT_EQ(service.CurrentLanguage(), "German");
  EXPECT_EQ(service.GetString("button_hint"), "Tipp");
  EXPECT_EQ(service.GetString("settings_music"), "Musik");
  // A row with text of the wrong type is dropped together with its id, so it reads as an error
  // mark. A row that has no text field at all keeps its id and falls back to English.
  EXPECT_EQ(service.GetString("settings_title"), "[Error=settings_title]");
  EXPECT_TRUE(harness->LoggedError("Localization/text_DE: element 1 is skipped"));
  EXPECT_TRUE(harness->LoggedError("Localization/text_DE: element 2 is skipped"));
  EXPECT_TRUE(harness->LoggedError("Localization/text_DE: element 3 is skipped"));

  // A table that is not an array is of no use at all.
  EXPECT_EQ(service.SetLanguage("French").first, "English");
  EXPECT_TRUE(harness->LoggedError("Text table Localization/text_FR is not a JSON array"));
}

// With English itself absent there is nothing left to fall back to. The service still reports
// English as its language and still reaches the log line that ends its start.
TEST_F(LocaleTest, WithoutAnyEnglishTableEveryTextIsAnErrorMarkAndNothingStops) {
  StartDevice("English", "en-US", {TablesRoot("empty", {})});
  auto& service = LocaleService::Instance();
  EXPECT_EQ(service.CurrentLanguage(), "English");
  EXPECT_EQ(service.GetString("button_hint"), "[Error=button_hint]");
  EXPECT_TRUE(harness->LoggedError("Text table not found: Localization/text_EN"));
  EXPECT_TRUE(harness->Logged("<color=yellow>LocaleService Run</color>"));
}

TEST_F(LocaleTest, EveryRunAsksTheDeviceAgainAndForgetsTheSwitch) {
  StartDevice("German", "de-DE");
  LocaleService::Instance().SetLanguage("Italian");
  EXPECT_EQ(LocaleService::Instance().CurrentLanguage(), "Italian");
  // Ends the first run. The next device is French, so neither the Italian chosen by hand nor the
  // German of the first device can pass for the right answer.
  harness.reset();

  StartDevice("French", "fr-FR");
  EXPECT_EQ(LocaleService::Instance().CurrentLanguage(), "French");
  EXPECT_EQ(LocaleService::Instance().GetString("set_language"), ShippedText("FR", "set_language"));
}

}  // namespace
