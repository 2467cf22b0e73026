/*
 * Checks the parsing of the content catalogue, the JSON that assigns each key an entry inside a
 * named bundle. The generated catalogue must parse, answer lookups by key and leave ToJson exactly
 * as it went in. Copies with one thing changed must be refused with no catalogue and a telling
 * message. Both tests read the generated file, so it has to exist before they run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "sdk/content/Catalogue.h"
#include "support/TestPaths.h"

namespace {
using Content::Catalogue;

std::string PublishedCatalogue() {
  std::ifstream in(TestPaths::Generated() / "content" / "catalogue.json");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

TEST(CatalogueTest, ThePublishedCatalogueNamesEveryLevelAndReadsBackAsWritten) {
  const auto parse = Catalogue::Parse(PublishedCatalogue());
  // Asserted rather than expected, because the next line dereferences the result.
  ASSERT_TRUE(parse.catalogue) << parse.error;
  const Catalogue& catalogue = *parse.catalogue;
  EXPECT_EQ(catalogue.bundles.size(), 5u);
  EXPECT_EQ(catalogue.keys.size(), 60u);
  const auto* bundle = catalogue.BundleOfKey("Level 0021");
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->name, "pack_0");
  EXPECT_EQ(catalogue.Key("Level 0021")->entry, "Level 0021.json");
  EXPECT_EQ(catalogue.BundleOfKey("Level 0004")->name, "builtin");
  // The texts are compared, not the parsed values, so the order of keys and the spacing have to
  // survive as well.
  EXPECT_EQ(catalogue.ToJson(), PublishedCatalogue());
}

TEST(CatalogueTest, ACatalogueWithAnythingUnsafeOrUnknownIsRefusedWhole) {
  struct Case {
    const char* name;
    std::function<void(nlohmann::json&)> change;
    const char* error;
  };
  // A case spoils one thing in an otherwise good document, so the expected message can be traced
  // to the rule for that thing.
  const Case cases[] = {
      {"a newer format", [](nlohmann::json& c) { c["formatVersion"] = 2; }, "not supported"},
      {"no bundles", [](nlohmann::json& c) { c.erase("bundles"); }, "no bundles list"},
      {"a file that leaves the folder",
       [](nlohmann::json& c) { c["bundles"][0]["file"] = "../../secret"; }, "no usable file"},
      {"an absolute file", [](nlohmann::json& c) { c["bundles"][0]["file"] = "/etc/passwd"; },
       "no usable file"},
      {"a name with a slash", [](nlohmann::json& c) { c["bundles"][0]["name"] = "a/b"; },
       "no usable name"},
      {"an empty size", [](nlohmann::json& c) { c["bundles"][0]["size"] = 0; }, "no usable size"},
      {"a size as text", [](nlohmann::json& c) { c["bundles"][0]["size"] = "12"; },
       "no usable size"},
      {"a short digest", [](nlohmann::json& c) { c["bundles"][0]["sha256"] = "abc"; },
       "no usable sha256"},
      {"a bundle twice", [](nlohmann::json& c) { c["bundles"].push_back(c["bundles"][0]); },
       "listed twice"},
      {"a key of an unknown bundle",
       [](nlohmann::json& c) { c["keys"]["Level 0021"]["bundle"] = "pack_9"; }, "unknown bundle"},
      {"an entry that leaves its bundle",
       [](nlohmann::json& c) { c["keys"]["Level 0021"]["entry"] = "../Level 0021.json"; },
       "could leave its bundle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Parsed afresh for every case, so that one change does not carry over into the next.
    auto json = nlohmann::json::parse(PublishedCatalogue());
    c.change(json);
    const auto parse = Catalogue::Parse(json.dump());
    EXPECT_FALSE(parse.catalogue);
    EXPECT_NE(parse.error.find(c.error), std::string::npos) << parse.error;
  }
  // Text that breaks off in the middle is not JSON at all, and it must end in an empty result, not
  // in an exception.
  EXPECT_FALSE(Catalogue::Parse("{\"formatVersion\": ").catalogue);
}
