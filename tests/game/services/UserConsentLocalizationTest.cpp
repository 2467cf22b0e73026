/*
 * Checks how the consent popup's texts are chosen and prepared for display: the entry picked for a
 * device's culture, the line breaks in link labels and descriptions, and the reordering of Hebrew
 * and Arabic. The fixture builds a fresh UserConsentLocalization from JSON entries, and its
 * getters are compared with the strings a player would see. The two converters are pinned with
 * literal strings in tests of their own, which lets the label and description tests use them to
 * build their expected lines. The last test reads the shipped asset instead of made-up entries.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Configuration.h"
#include "engine/text/Utf8.h"
#include "game/services/consent/ArabicFixer.h"
#include "game/services/consent/TextRtlConverter.h"
#include "game/services/consent/UserConsentLocalization.h"
#include "support/EngineTest.h"

namespace {
using Vessin::ArabicFixer;
using Vessin::TextRtlConverter;
using Vessin::UserConsentLocalization;

// The header and the accept label carry a space at each end, so that a getter which stops trimming
// fails the label test.
nlohmann::json Entry(const std::string& iso, const std::string& terms = "Terms",
                     const std::string& description = "Hello from <companyname>.") {
  return {{"languageIso", iso},
          {"GDPRHeader", " Header of " + iso + " "},
          {"GDPRDescription", description},
          {"GDPRAcceptButton", " Accept "},
          {"GDPRTermsButton", terms},
          {"GDPRPrivacyButton", "Privacy"}};
}

// Splits at line breaks and keeps empty pieces: "a\n" gives "a" and an empty string, and an empty
// text gives one empty piece. A caller whose text ends in a break has to drop the last piece
// itself.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

class UserConsentLocalizationTest : public EngineTest {
 protected:
  // The texts asset with these entries, its language chosen for a device of that culture.
  UserConsentLocalization& Texts(const std::string& culture,
                                 const std::vector<nlohmann::json>& entries) {
    // The culture must be in the configuration before OnEnable runs, because the language index is
    // read right after it.
    Configuration::Set({{"device", {{"culture", culture}}}});
    // This destroys the object of an earlier call, so a reference that Texts returned before is
    // dead from here on.
    made = std::make_unique<UserConsentLocalization>();
    nlohmann::json stored = nlohmann::json::object();
    stored["localizations"] = entries;
    made->Deserialize(stored);
    made->OnEnable();
    return *made;
  }
  // Needs a call of Texts first, and an index that points at an entry.
  const std::string& Chosen() const {
    return made->localizations[static_cast<size_t>(made->currentLanguageIndex)].languageIso;
  }

  std::unique_ptr<UserConsentLocalization> made;
};

TEST_F(UserConsentLocalizationTest, ThePopupTakesTheDevicesLanguageOrTheBestFallback) {
  struct Case {
    const char* culture;
    std::vector<std::string> entries;
    const char* chosen;
    const char* loggedError;  // empty: none
  };
  // An exact match wins over an earlier entry of the same language (pt-BR over pt-PT); without
  // one, the first entry of the language is taken, so zh-Hant-TW gives zh-CN although zh-TW
  // follows. Hebrew and Indonesian also match under their older codes, iw and in.
  const Case cases[] = {
      {"pt-BR", {"en-US", "pt-PT"}, "pt-PT", ""},
      {"pt-BR", {"pt-PT", "pt-BR", "en-US"}, "pt-BR", ""},
      {"he-IL", {"en-US", "iw-IL"}, "iw-IL", ""},
      {"id-ID", {"en-US", "in-ID"}, "in-ID", ""},
      {"zh-Hant-TW", {"en-US", "zh-CN", "zh-TW"}, "zh-CN", ""},
      {"sw-KE", {"de-DE", "en-US"}, "en-US", "Can't find language with iso sw-ke!"},
      {"", {"de-DE", "en-US"}, "en-US", "locale null"},
      // No entry matches and none is English: the first one is shown rather than nothing.
      {"sw-KE", {"de-DE", "fr-FR"}, "de-DE", "Can't find language with iso sw-ke!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.culture);
    // An error logged by the case before would otherwise satisfy or spoil the checks below.
    Debug::ClearCaptured();
    std::vector<nlohmann::json> entries;
    for (const auto& iso : c.entries) entries.push_back(Entry(iso));
    Texts(c.culture, entries);
    EXPECT_EQ(Chosen(), c.chosen);
    if (*c.loggedError) {
      EXPECT_TRUE(
          harness->LoggedError(std::string("[Tarvek User Consent Manager] ") + c.loggedError));
    } else {
      // The bare prefix is searched for, so an error of this manager with any wording fails the
      // case.
      EXPECT_FALSE(harness->LoggedError("[Tarvek User Consent Manager]"));
    }
  }
  // Reads the culture the last case left in the configuration, and shows that the code is
  // lower-cased.
  EXPECT_EQ(UserConsentLocalization::GetLanguageIso(), "sw-ke");
}

// The limit lies between 17 and 18 characters, counted after trimming: "Terms of the game" has 17
// and stays whole, "Terms of the games" has 18 and breaks. The break replaces the last space, so a
// single long word such as the German one stays on one line.
TEST_F(UserConsentLocalizationTest, LongLinkLabelsBreakAtTheirLastSpace) {
  struct Case {
    const char* label;
    const char* shown;
  };
  for (const Case& c : {Case{"Terms and conditions", "Terms and\nconditions"},
                        Case{"Terms of the game", "Terms of the game"},
                        Case{" Terms of the games ", "Terms of the\ngames"},
                        Case{"Nutzungsbedingungen", "Nutzungsbedingungen"}}) {
    SCOPED_TRACE(c.label);
    Texts("en-US", {Entry("en-US", c.label)});
    EXPECT_EQ(made->GetTermsButton(), c.shown);
  }
  EXPECT_EQ(made->GetHeader(), "Header of en-US");
  EXPECT_EQ(made->GetAcceptButton(), "Accept");
  EXPECT_EQ(made->GetDescription("Quillane Games"), "Hello from Quillane Games.");
  EXPECT_FALSE(made->IsOverflow());
}

// The label is split in logical order first and each half is converted by itself. Converting the
// whole label before the split would put its last word on the upper line.
TEST_F(UserConsentLocalizationTest, RightToLeftLabelsOnTwoLinesKeepTheirFirstWordsOnTop) {
  // "Our privacy policy" in Hebrew: 20 characters.
  const std::string hebrew = "מדיניות הפרטיות שלנו";
  Texts("he-IL", {Entry("iw-IL", hebrew)});
  EXPECT_TRUE(made->IsOverflow());
  EXPECT_EQ(made->GetTermsButton(), TextRtlConverter::Convert("מדיניות הפרטיות") + "\n" +
                                        TextRtlConverter::Convert("שלנו"));

  // "Terms and conditions of use" in Arabic.
  const std::string arabic = "شروط وأحكام الاستخدام";
  Texts("ar-EG", {Entry("ar", arabic)});
  EXPECT_EQ(made->GetTermsButton(),
            ArabicFixer::Fix("شروط وأحكام") + "\n" + ArabicFixer::Fix("الاستخدام"));
}

// Each line is reversed on its own and the lines keep their order. Brackets are swapped as well as
// moved, since a plain reversal of "(שלום)" would leave both facing outwards.
TEST_F(UserConsentLocalizationTest, HebrewIsReversedWithNumbersAndLatinWordsKeptInReadingOrder) {
  struct Case {
    const char* logical;
    const char* shown;
  };
  for (const Case& c : {Case{"גרסה 5.1 של Quillane Games", "Quillane Games לש 5.1 הסרג"},
                        Case{"(שלום)", "(םולש)"}, Case{"שורה אחת\nשורה 2", "תחא הרוש\n2 הרוש"}}) {
    SCOPED_TRACE(c.logical);
    EXPECT_EQ(TextRtlConverter::Convert(c.logical), c.shown);
    EXPECT_EQ(TextRtlConverter::Convert(c.shown), c.logical) << "the reversal undoes itself";
  }
}

// A letter's form depends on its neighbours in logical order, so joining has to happen before the
// reversal. Comparing decoded code points makes a wrong form visible, where two rendered strings
// could look alike.
TEST_F(UserConsentLocalizationTest, ArabicLettersTakeTheirJoinedFormsInDisplayOrder) {
  struct Case {
    const char* logical;
    std::u32string shown;
  };
  const Case cases[] = {
      // meem initial, reh final, hah initial, beh medial, alef final; reversed.
      {"مرحبا", U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
      // The marks are dropped.
      {"مَرْحَبًا", U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
      // seen initial, lam-alef final, meem isolated.
      {"سلام", U"\uFEE1\uFEFC\uFEB3"},
      // lam-alef isolated; hamza isolated.
      {"لا ء", U"\uFE80 \uFEFB"},
      // Digits become Arabic-Indic ones and keep their order; Latin words too.
      {"عام 2026 في Quillane",
       U"Quillane \uFEF2\uFED3 \u0662\u0660\u0662\u0666 \uFEE1\uFE8E\uFECB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logical);
    EXPECT_EQ(Utf8::Decode(ArabicFixer::Fix(c.logical)), c.shown);
  }
  // With both switches off the digits stay ASCII, against the Arabic-Indic ones in the table
  // above.
  EXPECT_EQ(Utf8::Decode(ArabicFixer::Fix("2026", false, false)), U"2026");
}

// A company name of 11 characters stays on the greeting's line, one of 12 moves to a line of its
// own. Sentences break after their punctuation, so the space that followed it opens the next line
// and is part of the expected text.
TEST_F(UserConsentLocalizationTest, TheArabicDescriptionBreaksAroundTheCompanyNameAndBeforeTah) {
  const std::string description = "مرحبا بك في <companyname>! نستخدم بياناتك فقط. شكرا لك.";
  Texts("ar-SA", {Entry("ar", "Terms", description)});
  struct Case {
    std::string company;
    // In reading order, each as written before it was prepared; punctuation stays with its line.
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"Quillane Co", {"مرحبا بك في Quillane Co!", " نستخدم بياناتك فقط.", " شكرا لك."}},
      {"Quillane Cos", {"مرحبا بك في ", "Quillane Cos!", " نستخدم بياناتك فقط.", " شكرا لك."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.company);
    const std::string shown = made->GetDescription(c.company);
    ASSERT_EQ(shown.back(), '\n') << "every line ends in a break";
    std::vector<std::string> lines = Lines(shown);
    // The closing break leaves an empty last piece, which is no line of the text.
    lines.pop_back();
    ASSERT_EQ(lines.size(), c.lines.size()) << shown;
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i], ArabicFixer::Fix(c.lines[i])) << "line " << i;
    }
  }
}

// The entry stores "Hello from <companyname>.", yet Hebrew shows five fixed lines with the company
// name put in, so the stored description plays no part there.
TEST_F(UserConsentLocalizationTest, HebrewGetsItsFixedDescriptionAndHindiAndThaiTheirSwitches) {
  Texts("he-IL", {Entry("iw-IL")});
  const std::vector<std::string> lines = Lines(made->GetDescription("Quillane Games"));
  const std::vector<std::string> reading = {
      "ברוכים הבאים ל-Quillane Games!", "אנו משתמשים בנתונים שלך כדי לשפר",
      "את המשחק ולהציג לך מודעות מתאימות.", "בהקשה על \"אישור\" אתה מסכים",
      "לתנאי השימוש ולמדיניות הפרטיות שלנו."};
  ASSERT_EQ(lines.size(), reading.size());
  // Convert undoes itself, so the shown lines can be compared in reading order.
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(TextRtlConverter::Convert(lines[i]), reading[i]);

  struct Case {
    const char* culture;
    const char* iso;
    bool hindi, thai, overflow;
  };
  for (const Case& c :
       {Case{"hi-IN", "hi", true, false, false}, Case{"th-TH", "th", false, true, false},
        Case{"ar-EG", "ar", false, false, true}, Case{"he-IL", "iw-IL", false, false, true},
        Case{"en-GB", "en-US", false, false, false}}) {
    SCOPED_TRACE(c.iso);
    // English comes first in the list, so the wanted entry is found by its language and not by its
    // position.
    Texts(c.culture, {Entry("en-US"), Entry(c.iso)});
    EXPECT_EQ(Chosen(), c.iso);
    EXPECT_EQ(made->IsHindi(), c.hindi);
    EXPECT_EQ(made->IsThai(), c.thai);
    EXPECT_EQ(made->IsOverflow(), c.overflow);
  }
}

TEST_F(UserConsentLocalizationTest, TheShippedTextsCoverEveryLanguageOfTheGame) {
  auto shipped = UserConsentLocalization::Load();
  ASSERT_NE(shipped, nullptr);
  // A language added to or taken from the asset has to change this count too.
  EXPECT_EQ(shipped->localizations.size(), 23u);
  for (const auto& language : shipped->localizations) {
    SCOPED_TRACE(language.languageIso);
    EXPECT_FALSE(language.GDPRHeader.empty());
    EXPECT_FALSE(language.GDPRAcceptButton.empty());
    EXPECT_FALSE(language.GDPRTermsButton.empty());
    EXPECT_FALSE(language.GDPRPrivacyButton.empty());
    // GetDescription puts the company name in at this marker, so a translation must keep it
    // unchanged.
    EXPECT_NE(language.GDPRDescription.find("<companyname>"), std::string::npos);
    EXPECT_TRUE(Utf8::IsValid(language.GDPRDescription));
  }
}
}  // namespace
