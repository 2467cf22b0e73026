/*
 * Feeds a pack manifest with one odd entry between two good ones to the parser and checks what is
 * kept. Entry builds a valid entry, each case spoils one aspect of it, and the good neighbours
 * must still be found by key. A refused entry leaves exactly one problem that names the manifest.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/gameplay/file/LevelPackManifest.h"

namespace {
using levelfile::LevelPackManifest;

// The id is a json value and not an int, so that a case can pass text or a fraction.
nlohmann::json Entry(const std::string& key, nlohmann::json id) {
  return {{"key", key},
          {"id", std::move(id)},
          {"size", 10},
          {"files", {{{"path", key + ".json"}, {"size", 10}, {"sha256", "00"}}}}};
}

// A downloaded manifest is outside input: one bad entry is refused on its own, and the pack's
// other levels stay playable.
TEST(LevelPackManifestTest, AnEntryWithABadIdIsRefusedAndTheRestOfThePackKept) {
  struct Case {
    const char* name;
    nlohmann::json entry;
  };
  // Two of the numbers would look right after a careless conversion: 22.5 cut to an int is 22, and
  // 4294967318 is 2^32 + 22, which wraps to 22 in 32 bits. Both would then agree with the key
  // "Level 0022".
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
      {"a file that leaves the pack",
       [] {
         auto e = Entry("Level 0022", 22);
         e["files"][0]["path"] = "../../outside.png";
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
    const nlohmann::json manifest = {
        {"name", "pack_0"},
        {"levels", {Entry("Level 0021", 21), c.entry, Entry("Level 0023", 23)}}};
    const auto read = LevelPackManifest::Parse(manifest.dump(), "pack_0/manifest.json");
    const LevelPackManifest& pack = read.manifest;
    ASSERT_NE(pack.Find("Level 0021"), nullptr);
    ASSERT_NE(pack.Find("Level 0023"), nullptr);
    EXPECT_EQ(pack.Find("Level 0023")->id, 23);
    const levelfile::PackLevel* odd = pack.Find("Level 0022");
    // The branch hangs on the case's name, so renaming the case means changing this text too. The
    // std::string makes it a comparison of characters, not of pointers.
    if (std::string(c.name) == "size as text") {
      ASSERT_NE(odd, nullptr) << "a size that is no number only fails the file's check";
      EXPECT_EQ(odd->files[0].size, 0u);
    } else {
      EXPECT_EQ(odd, nullptr);
      ASSERT_EQ(read.problems.size(), 1u);
      EXPECT_NE(read.problems[0].find("pack_0/manifest.json has a malformed level entry"),
                std::string::npos)
          << read.problems[0];
    }
  }
}
}  // namespace
