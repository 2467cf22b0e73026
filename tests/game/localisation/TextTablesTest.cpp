#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/TestPaths.h"

// The shipped text tables are data that no compiler checks: a lost id shows "[Error=id]" on screen,
// a broken placeholder throws in the formatter, a dropped tag spills markup into a label. These
// tests read the real files and hold every language to the English table.
namespace {

using nlohmann::json;

const std::vector<std::string>& LanguageCodes() {
  static const std::vector<std::string> codes = {
      "EN",   "RU",   "DE", "ES-EU", "ES_LA", "FR", "PT-EU", "PT-BR", "KO", "JA", "HI", "MS",
      "ZH-S", "ZH-T", "IT", "TH",    "ID",    "VI", "PL",    "TR",    "UA", "AR", "HE"};
  return codes;
}

std::filesystem::path TablesFolder() { return TestPaths::Assets() / "Resources" / "Localization"; }

std::filesystem::path TablePath(const std::string& code) {
  return TablesFolder() / ("text_" + code + ".json");
}

// The parsed file, or a discarded value when it is missing or not JSON.
json ReadTable(const std::string& code) {
  std::ifstream in(TablePath(code), std::ios::binary);
  if (!in) return json(json::value_t::discarded);
  return json::parse(in, nullptr, false);
}

bool IsWellFormedRow(const json& row) {
  return row.is_object() && row.contains("id") && row["id"].is_string() && row.contains("text") &&
         row["text"].is_string();
}

// id -> text; malformed rows are left to the shape test, so that one fault is reported once.
std::map<std::string, std::string> TextsById(const json& table) {
  std::map<std::string, std::string> texts;
  for (const auto& row : table) {
    if (IsWellFormedRow(row)) texts[row["id"].get<std::string>()] = row["text"].get<std::string>();
  }
  return texts;
}

std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
    found.push_back(it->str());
  }
  return found;
}

// Placeholders may move within a sentence, so they are compared as a sorted list.
std::vector<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{\d+\})");
  auto found = Matches(text, placeholder);
  std::sort(found.begin(), found.end());
  return found;
}

// Tags must nest the same way in every language, so their order counts.
std::vector<std::string> RichTextTags(const std::string& text) {
  static const std::regex tag("<[^<>]*>");
  return Matches(text, tag);
}

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Composite formatting reads every brace; one outside a "{n}" placeholder breaks the format call.
bool HasStrayBrace(const std::string& text) {
  static const std::regex placeholder(R"(\{\d+\})");
  const std::string rest = std::regex_replace(text, placeholder, "");
  return rest.find_first_of("{}") != std::string::npos;
}

std::string ParamName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

class TextTableTest : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    table_ = ReadTable(GetParam());
    ASSERT_FALSE(table_.is_discarded()) << TablePath(GetParam()) << " is missing or not JSON";
    ASSERT_TRUE(table_.is_array()) << GetParam() << ": the table is not a JSON array";
    for (const auto& row : table_) {
      ASSERT_TRUE(row.is_object()) << GetParam() << ": element is not an object: " << row.dump();
    }
  }

  json table_;
};

TEST_P(TextTableTest, EveryElementHoldsExactlyAStringIdAndAStringText) {
  for (const auto& row : table_) {
    EXPECT_EQ(row.size(), 2u) << GetParam() << ": " << row.dump();
    ASSERT_TRUE(row.contains("id") && row["id"].is_string()) << GetParam() << ": " << row.dump();
    EXPECT_FALSE(row["id"].get<std::string>().empty()) << GetParam() << ": " << row.dump();
    EXPECT_TRUE(row.contains("text") && row["text"].is_string())
        << GetParam() << ": " << row.dump();
  }
}

TEST_P(TextTableTest, HasNoDuplicateIds) {
  std::set<std::string> seen;
  for (const auto& row : table_) {
    const auto id = row.value("id", std::string());
    EXPECT_TRUE(seen.insert(id).second) << GetParam() << ": duplicate id \"" << id << "\"";
  }
}

TEST_P(TextTableTest, HoldsTheIdsOfTheEnglishTableAndNoOthers) {
  const json english = ReadTable("EN");
  ASSERT_TRUE(english.is_array());
  const auto reference = TextsById(english);
  const auto texts = TextsById(table_);
  for (const auto& [id, text] : reference) {
    EXPECT_TRUE(texts.count(id)) << GetParam() << ": missing id \"" << id << "\"";
  }
  for (const auto& [id, text] : texts) {
    EXPECT_TRUE(reference.count(id)) << GetParam() << ": id \"" << id << "\" is not in English";
  }
}

TEST_P(TextTableTest, KeepsThePlaceholdersAndTagsOfEnglish) {
  const json english = ReadTable("EN");
  ASSERT_TRUE(english.is_array());
  const auto texts = TextsById(table_);
  for (const auto& [id, reference] : TextsById(english)) {
    const auto it = texts.find(id);
    if (it == texts.end()) continue;
    EXPECT_EQ(Placeholders(it->second), Placeholders(reference))
        << GetParam() << " \"" << id << "\": " << it->second;
    EXPECT_EQ(RichTextTags(it->second), RichTextTags(reference))
        << GetParam() << " \"" << id << "\": " << it->second;
  }
}

TEST_P(TextTableTest, EveryTextIsWrittenAndSafeToFormat) {
  for (const auto& [id, text] : TextsById(table_)) {
    // A blank text silently falls back to English, which would hide an untranslated line.
    EXPECT_FALSE(IsBlank(text)) << GetParam() << " \"" << id << "\" is blank";
    EXPECT_FALSE(HasStrayBrace(text)) << GetParam() << " \"" << id << "\": " << text;
  }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, TextTableTest, testing::ValuesIn(LanguageCodes()),
                         ParamName);

TEST(TextTablesFolderTest, HoldsOneTablePerLanguageCodeAndNoStrayTables) {
  std::set<std::string> expected;
  for (const auto& code : LanguageCodes()) expected.insert("text_" + code + ".json");
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(TablesFolder())) {
    const auto name = entry.path().filename().string();
    if (name.rfind("text_", 0) == 0) found.insert(name);
  }
  EXPECT_EQ(found, expected);
}

}  // namespace
