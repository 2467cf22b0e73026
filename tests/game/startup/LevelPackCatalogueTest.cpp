/*
 * Gives the catalogue a manifest with one odd entry between two good ones and checks that the good
 * ones are still found. Each case writes the manifest to a fresh directory, builds the catalogue
 * from it and looks up the three keys. A bad id or key drops the entry and logs an error, while a
 * bad size keeps it with a file size of zero.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "game/startup/LevelPackCatalogue.h"
#include "support/TestPaths.h"

namespace {
namespace fs = std::filesystem;

// The id is taken as JSON and not as an int, so that a case can pass text or a fraction. The
// outermost braces around the file make "files" a list with one object.
nlohmann::json Entry(const std::string& key, nlohmann::json id) {
  return {{"key", key},
          {"id", std::move(id)},
          {"size", 10},
          {"files", {{{"path", key + ".json"}, {"size", 10}, {"sha256", "00"}}}}};
}

// A downloaded manifest is outside input: one bad entry is refused on its own, and the pack's
// other levels stay playable.
TEST(LevelPackCatalogueTest, AnEntryWithABadIdIsRefusedAndTheRestOfThePackKept) {
  struct Case {
    const char* name;
    nlohmann::json entry;
  };
  // The id past the range is 2^32 + 22: cut to 32 bits it would be 22 and match its key, as would
  // 22.5 with its fraction dropped. Both have to be refused before any conversion.
  const Case cases[] = {
      {"id as text", Entry("Level 0022", "twenty-two")},
      {"id as a fraction", Entry("Level 0022", 22.5)},
      {"id past the int range", Entry("Level 0022", 4294967318LL)},
      {"id of another level", Entry("Level 0022", 23)},
      {"no id",
       [] {
         auto e = Entry("Level 0022", 22);
         e.erase("id");
         return e;
       }()},
      {"key as a number",
       [] {
         auto e = Entry("Level 0022", 22);
         e["key"] = 22;
         return e;
       }()},
      {"size as text",
       [] {
         auto e = Entry("Level 0022", 22);
         e["size"] = "big";
         e["files"][0]["size"] = "big";
         return e;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the error logged for one case would satisfy the check of the next.
    Debug::ClearCaptured();
    const fs::path packs = TestPaths::FreshDir("catalogue");
    fs::create_directories(packs / "pack_0");
    const nlohmann::json manifest = {
        {"name", "pack_0"},
        {"levels", {Entry("Level 0021", 21), c.entry, Entry("Level 0023", 23)}}};
    // The unnamed stream closes at the end of the statement, so the manifest is fully written
    // before the catalogue reads it.
    std::ofstream(packs / "pack_0" / "manifest.json") << manifest.dump();

    const LevelPackCatalogue catalogue(packs);
    ASSERT_NE(catalogue.Find("Level 0021"), nullptr);
    ASSERT_NE(catalogue.Find("Level 0023"), nullptr);
    EXPECT_EQ(catalogue.Find("Level 0023")->id, 23);
    const LevelPackCatalogue::PackLevel* odd = catalogue.Find("Level 0022");
    if (std::string(c.name) == "size as text") {
      ASSERT_NE(odd, nullptr) << "a size that is no number only fails the file's check";
      EXPECT_EQ(odd->files[0].size, 0u);
    } else {
      EXPECT_EQ(odd, nullptr);
      EXPECT_TRUE(Debug::HasLogged("has a malformed level entry", LogType::Error));
    }
  }
}
}  // namespace
