/*
 * Checks bundle archives in both directions: what Write packs is listed by Read and restored by
 * Unpack with the same bytes, and a damaged or forged archive is refused with no entries and
 * nothing on disk. An archive follows the tar layout, a 512-byte header and then the data padded
 * to full blocks. The bad ones are made from a good archive, mostly through Forge, which mends the
 * checksum so that the refusal comes from the changed field.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "sdk/content/BundleArchive.h"
#include "support/TestPaths.h"

namespace {
namespace fs = std::filesystem;
namespace BundleArchive = Content::BundleArchive;

std::string ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Rewrites one header field and its checksum, as a forged archive would.
void Forge(std::string& archive, std::size_t header, std::size_t offset, std::string_view value) {
  // Bytes of the old field beyond the value stay as they were, so a shorter name has to bring its
  // own ending zeros.
  std::memcpy(archive.data() + header + offset, value.data(), value.size());
  // A tar checksum is summed with its own eight bytes taken as spaces, so they are blanked first.
  std::memset(archive.data() + header + 148, ' ', 8);
  unsigned sum = 0;
  // The cast keeps bytes above 127 from counting as negative where char is signed.
  for (std::size_t i = 0; i < 512; ++i) sum += static_cast<unsigned char>(archive[header + i]);
  char text[8];
  // Six octal digits are enough: the largest sum is 512 * 255 = 130560, or 377000 in octal.
  std::snprintf(text, sizeof text, "%06o", sum);
  std::memcpy(archive.data() + header + 148, text, 7);
}
}  // namespace

TEST(BundleArchiveTest, WhatIsWrittenReadsBackAndUnpacksUnderItsFolder) {
  // 205 characters, over the 100 of a tar name field, but the slash parts them into 120 and 84,
  // which fit the prefix and name fields.
  const std::string deep = std::string(120, 'd') + "/" + std::string(80, 'n') + ".png";
  // The 1000 bytes fill one block and part of a second, and the empty file takes none, so the
  // offsets checked below depend on the padding.
  const std::vector<BundleArchive::Source> files = {
      {"manifest.json", "{}"},
      {"Level 0021/picture.png", std::string(1000, '\x89')},
      {"empty", ""},
      {deep, "deep"}};
  const auto written = BundleArchive::Write(files);
  ASSERT_EQ(written.error, "");
  EXPECT_EQ(written.archive.size() % 512, 0u);
  EXPECT_EQ(BundleArchive::Write(files).archive, written.archive)
      << "the same files, the same bytes";

  const auto index = BundleArchive::Read(written.archive);
  ASSERT_EQ(index.error, "");
  ASSERT_EQ(index.entries.size(), files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(index.entries[i].path, files[i].path);
    EXPECT_EQ(written.archive.substr(index.entries[i].offset, index.entries[i].size),
              files[i].data);
  }
  const fs::path folder = TestPaths::FreshDir("unpacked");
  ASSERT_EQ(BundleArchive::Unpack(written.archive, folder), "");
  EXPECT_EQ(ReadWhole(folder / "Level 0021" / "picture.png"), files[1].data);
  EXPECT_EQ(ReadWhole(folder / deep), "deep");
  EXPECT_EQ(BundleArchive::Write({{std::string(300, 'x'), "long"}}).archive, "");
}

TEST(BundleArchiveTest, AnArchiveThatCouldWriteOutsideItsFolderOrIsBrokenIsRefusedWhole) {
  const auto good = BundleArchive::Write({{"a.json", "{}"}, {"b/c.png", "png"}}).archive;
  const std::size_t second = 1024;  // "a.json" takes a header and one block of data
  struct Case {
    const char* name;
    std::function<void(std::string&)> change;
    const char* error;
  };
  // The first entry stays intact in every case, so it would be listed or unpacked if the refusal
  // were not whole. The explicit lengths keep zero bytes that a string made from the bare literal
  // would lose: "../c.png" is 8 characters, and the 9 includes its ending zero.
  const Case cases[] = {
      {"a path up and out",
       [&](std::string& a) { Forge(a, second, 0, std::string("../c.png\0", 9)); }, "could leave"},
      {"an absolute path",
       [&](std::string& a) { Forge(a, second, 0, std::string("/tmp/x\0\0", 8)); }, "could leave"},
      {"a symbolic link", [&](std::string& a) { Forge(a, second, 156, "2"); }, "not a plain file"},
      {"a name given twice",
       [&](std::string& a) { Forge(a, second, 0, std::string("a.json\0\0", 8)); }, "stored twice"},
      {"a size past the end",
       [&](std::string& a) { Forge(a, second, 124, std::string("77777777777", 11)); },
       "past the end"},
      {"a wrong checksum", [&](std::string& a) { a[second + 150] ^= 1; }, "checksum"},
      {"no end", [&](std::string& a) { a.resize(second); }, "ends inside a header"},
  };
  const fs::path folder = TestPaths::FreshDir("refused");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string archive = good;
    c.change(archive);
    const auto index = BundleArchive::Read(archive);
    EXPECT_NE(index.error.find(c.error), std::string::npos) << index.error;
    EXPECT_TRUE(index.entries.empty());
    // Unpacked one folder deeper, so that "../c.png" would land in the outer folder, where the
    // check after the loop looks for it.
    EXPECT_NE(BundleArchive::Unpack(archive, folder / "inside"), "");
  }
  EXPECT_FALSE(fs::exists(folder / "c.png"));
  EXPECT_FALSE(fs::exists(folder / "inside" / "a.json")) << "nothing is written from a refused one";
}
