/*
 * Checks how a label takes its text from the locale tables, follows a change of language and
 * shares one font size with linked labels. The fixture starts an English device with two small
 * tables in front of the shipped ones and hangs the labels below an inactive window. A test fills
 * in the items' fields first and then activates the window, which wakes the items and translates
 * them. Language changes go through the LocaleService singleton, and results are read from the
 * Text beside each item. A new text is expected within the call that causes it, while a shared
 * size needs stepped frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocaleTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localisation/LocaleService.h"
#include "game/localisation/LocalizedItem.h"

using Core::Services::LocaleService;

namespace {

// The glyph model measures a character as 0.55 of the font size, so ten characters fit a label
// 221 wide at size 40, 199 wide at 36 and 177 wide at 32; five characters fit all three at 40.
constexpr float kWidthFor40 = 221;
// Ten characters at size 36 need 10 x 0.55 x 36 = 198, and size 37 would need 203.5, so a width of
// 199 stops the fit at 36.
constexpr float kWidthFor36 = 199;
// Size 32 needs 176 and size 33 needs 181.5, so this width stops at 32.
constexpr float kWidthFor32 = 177;

class LocalizedItemTest : public LocaleTest {
 protected:
  void SetUp() override {
    // The German rows differ where the tests need it: "score" asks for {1}, which a single value
    // cannot fill, and "caption" shrinks from ten characters to five, so the same widths allow a
    // larger size.
    const auto root = TablesRoot("tables", {{"EN", R"([
        {"id": "hint", "text": "Hint"},
        {"id": "level", "text": "Level {0}"},
        {"id": "score", "text": "Score {0}"},
        {"id": "empty", "text": ""},
        {"id": "caption", "text": "ABCDEFGHIJ"}])"},
                                            {"DE", R"([
        {"id": "hint", "text": "Tipp"},
        {"id": "level", "text": "Stufe {0}"},
        {"id": "score", "text": "Punkte {1}"},
        {"id": "empty", "text": ""},
        {"id": "caption", "text": "ABCDE"}])"}});
    StartDevice("English", "en-US", InFrontOfShipped(root));
    window = GameObject::CreateWith<RectTransform>("Window");
    // Items take their scene settings before they first wake, as a loaded scene gives them.
    window->SetActive(false);
  }

  // A best-fit label with the item on its object; the label's own maximum is 40.
  LocalizedItem* Label(const std::string& name, const std::string& id, float width = 300) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, window->transform());
    static_cast<RectTransform*>(go->transform())->SetSizeDelta({width, 60});
    auto* text = go->AddComponent<Text>();
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(10);
    text->SetResizeTextMaxSize(40);
    // An item that translates replaces this text when it wakes, so finding it afterwards means the
    // item left the label alone.
    text->SetText("Editor text");
    auto* item = go->AddComponent<LocalizedItem>();
    // The parent window is still inactive, so the id can be set after the component is added.
    // Callers have until the window's activation to set values, format and links as well.
    item->stringId = id;
    return item;
  }

  // The result of GetComponent is not checked; this holds for items from Label, which adds the
  // Text to the same object.
  static Text& TextOf(LocalizedItem* item) { return *item->gameObject()->GetComponent<Text>(); }

  // Three captions of one size group, each listing the other two.
  std::vector<LocalizedItem*> CaptionRow() {
    std::vector<LocalizedItem*> row = {Label("Wide", "caption", kWidthFor40),
                                       Label("Middle", "caption", kWidthFor36),
                                       Label("Narrow", "caption", kWidthFor32)};
    // Links are set in both directions. Leaving out the item itself matters, because a group that
    // lists its own item is logged as an error.
    for (LocalizedItem* item : row) {
      for (LocalizedItem* other : row) {
        if (other != item) item->linkedFontSizeItems.push_back(other);
      }
    }
    return row;
  }

  // Reads the upper limit of each best fit. This is the value that linking lowers and raises;
  // Label starts it at 40.
  static std::vector<float> MaxSizes(const std::vector<LocalizedItem*>& row) {
    std::vector<float> sizes;
    for (LocalizedItem* item : row) sizes.push_back(TextOf(item).resizeTextMaxSize());
    return sizes;
  }

  // Reads the size that the best fit arrived at, which may lie below the limit from MaxSizes. A
  // row can read 40, 36, 32 here before its limits are levelled.
  static std::vector<float> FittedSizes(const std::vector<LocalizedItem*>& row) {
    std::vector<float> sizes;
    for (LocalizedItem* item : row) sizes.push_back(TextOf(item).fontSizeUsed());
    return sizes;
  }

  // Set by SetUp. Every label from Label hangs below it, so one SetActive call wakes or hides them
  // together.
  GameObject* window = nullptr;
};

// The values fill the numbered places of the translation; the format has a single place, {0}, for
// the finished translation.
struct ShownCase {
  std::string stringId;
  std::vector<std::string> values;
  std::string format;
  std::string shown;
};

class LocalizedItemShowsTest : public LocalizedItemTest,
                               public testing::WithParamInterface<ShownCase> {};

// No frame is stepped between the activation and the check, so the translation has to happen
// inside SetActive.
TEST_P(LocalizedItemShowsTest, TheTranslatedAndFormattedTextAtCreation) {
  const ShownCase& c = GetParam();
  LocalizedItem* item = Label("Label", c.stringId);
  item->values = c.values;
  item->format = c.format;
  window->SetActive(true);
  EXPECT_EQ(TextOf(item).text(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Items, LocalizedItemShowsTest,
    testing::Values(ShownCase{"hint", {}, "", "Hint"}, ShownCase{"hint", {}, "({0})", "(Hint)"},
                    ShownCase{"level", {"3"}, "", "Level 3"},
                    // The values go into the translation first, then the result into the format.
                    ShownCase{"level", {"3"}, "[{0}]", "[Level 3]"},
                    ShownCase{"no_such_text", {}, "", "[Error=no_such_text]"},
                    ShownCase{"empty", {}, "", "[localize this]"},
                    ShownCase{"", {}, "({0})", "Editor text"}));

// SetLanguage takes the name of a language, not a table code: "German" leads to the DE table. The
// value 7 has to be kept by the item, as it goes into the new "Stufe {0}" as well.
TEST_F(LocalizedItemTest, EnabledItemsFollowALanguageChangeInTheSameFrame) {
  LocalizedItem* hint = Label("Hint", "hint");
  LocalizedItem* level = Label("Level", "level");
  level->values = {"7"};
  window->SetActive(true);

  LocaleService::Instance().SetLanguage("German");
  EXPECT_EQ(TextOf(hint).text(), "Tipp");
  EXPECT_EQ(TextOf(level).text(), "Stufe 7");
}

// Only the component is disabled, so the label stays on screen with its old text. No event follows
// the enabling, so the item has to translate again by itself at that point.
TEST_F(LocalizedItemTest, ADisabledItemMissesChangesAndCatchesUpWhenEnabled) {
  LocalizedItem* hint = Label("Hint", "hint");
  window->SetActive(true);
  hint->SetEnabled(false);

  LocaleService::Instance().SetLanguage("German");
  EXPECT_EQ(TextOf(hint).text(), "Hint");
  hint->SetEnabled(true);
  EXPECT_EQ(TextOf(hint).text(), "Tipp");
}

TEST_F(LocalizedItemTest, ADestroyedItemLeavesTheLanguageEvent) {
  LocalizedItem* hint = Label("Hint", "hint");
  window->SetActive(true);
  auto& changed = LocaleService::Instance().onLanguageChanged;
  // The count is compared with its earlier value rather than with zero, since others may be
  // subscribed to the same event.
  const size_t subscribed = changed.SubscriberCount();
  DestroyImmediate(hint->gameObject());
  EXPECT_EQ(changed.SubscriberCount(), subscribed - 1);
  // Raises the event once more, so that a subscription left behind by the destroyed item would be
  // called here.
  LocaleService::Instance().SetLanguage("German");
}

TEST_F(LocalizedItemTest, ATranslationThatDoesNotFitTheValuesIsShownUnformattedAndSparesTheRest) {
  // Subscribed first, so that a throw would keep the second label from its change.
  LocalizedItem* score = Label("Score", "score");
  // One value fills {0} alone. That suits the English "Score {0}" but leaves the German {1}
  // without a value.
  score->values = {"12"};
  LocalizedItem* hint = Label("Hint", "hint");
  window->SetActive(true);
  ASSERT_EQ(TextOf(score).text(), "Score 12");

  EXPECT_NO_THROW(LocaleService::Instance().SetLanguage("German"));
  EXPECT_EQ(TextOf(score).text(), "Punkte {1}");
  EXPECT_EQ(TextOf(hint).text(), "Tipp");
  EXPECT_TRUE(harness->LoggedError("LocalizedItem \"Score\": cannot format the text of \"score\""));
  EXPECT_TRUE(harness->Logged("Language changed: German, result: German"));
}

// At activation each caption is fitted to its own width. Within two frames the group takes the
// smallest result, 32, as the limit of all three, which holds the wider labels down.
TEST_F(LocalizedItemTest, LinkedCaptionsSettleOnTheSmallestFittedSize) {
  const auto row = CaptionRow();
  window->SetActive(true);
  EXPECT_EQ(FittedSizes(row), (std::vector<float>{40, 36, 32}));
  harness->Step(2);
  EXPECT_EQ(MaxSizes(row), (std::vector<float>{32, 32, 32}));
  EXPECT_EQ(FittedSizes(row), (std::vector<float>{32, 32, 32}));
}

// A best fit cannot pass its maximum, so the lowered limits must be lifted before the row can
// grow. Right after the change they still stand at 32; a frame later five characters at 40 need 5
// x 0.55 x 40 = 110, which even the narrow label has room for.
TEST_F(LocalizedItemTest, LinkedCaptionsGrowBackOneFrameAfterAChangeToShorterTexts) {
  const auto row = CaptionRow();
  window->SetActive(true);
  harness->Step(2);
  ASSERT_EQ(MaxSizes(row), (std::vector<float>{32, 32, 32}));

  LocaleService::Instance().SetLanguage("German");
  EXPECT_EQ(MaxSizes(row), (std::vector<float>{32, 32, 32}));
  harness->Step();
  EXPECT_EQ(MaxSizes(row), (std::vector<float>{40, 40, 40}));
  EXPECT_EQ(FittedSizes(row), (std::vector<float>{40, 40, 40}));
}

// The items are enabled a second time while their limits are already down at 32. The first maximum
// of 40 has to survive that: an item that took the current limit for its own would never grow past
// 32 again.
TEST_F(LocalizedItemTest, LinkedCaptionsStillGrowBackAfterTheirWindowWasHiddenAndShown) {
  const auto row = CaptionRow();
  window->SetActive(true);
  harness->Step(2);
  ASSERT_EQ(MaxSizes(row), (std::vector<float>{32, 32, 32}));

  window->SetActive(false);
  window->SetActive(true);
  harness->Step();
  LocaleService::Instance().SetLanguage("German");
  harness->Step();
  EXPECT_EQ(FittedSizes(row), (std::vector<float>{40, 40, 40}));

  // Hidden during the change, the row catches up when shown again.
  LocaleService::Instance().SetLanguage("English");
  harness->Step();
  window->SetActive(false);
  LocaleService::Instance().SetLanguage("German");
  window->SetActive(true);
  harness->Step();
  EXPECT_EQ(FittedSizes(row), (std::vector<float>{40, 40, 40}));
}

// Wide lists itself once and Narrow twice, while Narrow lists nobody. The levelling still reaches
// Narrow, whose limit also falls from 40 to 32.
TEST_F(LocalizedItemTest, AGroupListingItselfOrAnItemTwiceIsReportedAndTakesEachOnce) {
  LocalizedItem* wide = Label("Wide", "caption", kWidthFor40);
  LocalizedItem* narrow = Label("Narrow", "caption", kWidthFor32);
  wide->linkedFontSizeItems = {wide, narrow, narrow};
  window->SetActive(true);
  harness->Step(2);
  EXPECT_TRUE(harness->LoggedError("the size group lists \"Wide\" twice or itself"));
  EXPECT_TRUE(harness->LoggedError("the size group lists \"Narrow\" twice or itself"));
  EXPECT_EQ(MaxSizes({wide, narrow}), (std::vector<float>{32, 32}));
}

}  // namespace
