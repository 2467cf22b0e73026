/*
 * Reads, unpacks and writes tar archives that are held whole in memory. Read walks from header to
 * header and gives back an index of offsets into the archive's bytes, copying no file data. Unpack
 * relies on that index, so it needs the same bytes Read saw, and writes nothing when Read refuses
 * the archive. Write lays out headers in the form Read accepts, and both sides share the field
 * table and the 512-byte block size.
 */
#include "sdk/content/BundleArchive.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>

#include "sdk/content/SafePath.h"

namespace Content::BundleArchive {
namespace {
constexpr std::size_t kBlock = 512;
constexpr std::size_t kNameLength = 100;
constexpr std::size_t kPrefixLength = 155;

// Field offsets and lengths of a ustar header.
struct Field {
  std::size_t offset;
  std::size_t length;
};
constexpr Field kName{0, 100};
constexpr Field kMode{100, 8};
constexpr Field kUid{108, 8};
constexpr Field kGid{116, 8};
constexpr Field kSize{124, 12};
constexpr Field kMtime{136, 12};
constexpr Field kChecksum{148, 8};
constexpr Field kType{156, 1};
constexpr Field kMagic{257, 6};
constexpr Field kVersion{263, 2};
constexpr Field kPrefix{345, 155};

// A value that fills its field has no NUL after it, as with a name of exactly 100 characters; find
// then gives npos and the whole field is taken.
std::string_view Text(std::string_view header, Field f) {
  std::string_view field = header.substr(f.offset, f.length);
  return field.substr(0, std::min(field.find('\0'), field.size()));
}

// An octal field, NUL- or space-terminated; false when it holds anything else.
bool Octal(std::string_view header, Field f, std::uint64_t& value) {
  value = 0;
  std::string_view field = header.substr(f.offset, f.length);
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  // Stays false for a field of only blanks or NULs, so a missing number is refused and not read as
  // 0.
  bool digits = false;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '7'; ++i) {
    // Above this limit the multiplication by 8 would overflow and wrap to a small, wrong number.
    if (value > (UINT64_MAX >> 3)) return false;
    value = value * 8 + static_cast<std::uint64_t>(field[i] - '0');
    digits = true;
  }
  for (; i < field.size(); ++i) {
    if (field[i] != ' ' && field[i] != '\0') return false;
  }
  return digits;
}

// The checksum field counts as eight spaces, because the sum cannot include itself. Write can
// therefore call this before the field is filled and Read after it, and both get the same number.
std::uint64_t ChecksumOf(std::string_view header) {
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < kBlock; ++i) {
    const bool inField = i >= kChecksum.offset && i < kChecksum.offset + kChecksum.length;
    sum += inField ? ' ' : static_cast<unsigned char>(header[i]);
  }
  return sum;
}

bool AllZero(std::string_view block) {
  return std::all_of(block.begin(), block.end(), [](char c) { return c == '\0'; });
}

// Adds no terminator and cuts a value longer than the field. Shorter values end in a NUL because
// Write starts from a zeroed header.
void Put(std::string& header, Field f, std::string_view value) {
  // An empty view may hold no pointer at all, which memcpy must never be given.
  if (value.empty()) return;
  std::memcpy(header.data() + f.offset, value.data(), std::min(value.size(), f.length));
}

// Fills all but the last byte with digits, from the right, and leaves that byte as the NUL. A size
// of 1000 in the 12-byte field becomes "00000001750".
void PutOctal(std::string& header, Field f, std::uint64_t value) {
  std::string digits(f.length - 1, '0');
  for (std::size_t i = digits.size(); i-- > 0 && value > 0; value >>= 3) {
    digits[i] = static_cast<char>('0' + (value & 7));
  }
  Put(header, f, digits);
}

Index Refused(std::string why) { return {{}, std::move(why)}; }
}  // namespace

Index Read(std::string_view archive) {
  Index index;
  std::set<std::string> seen;
  std::size_t at = 0;
  while (true) {
    // Also catches a last entry whose padding is cut off, since the position is rounded up past
    // the end by then.
    if (at + kBlock > archive.size()) return Refused("the archive ends inside a header");
    const std::string_view header = archive.substr(at, kBlock);
    if (AllZero(header)) break;
    std::uint64_t checksum = 0;
    if (!Octal(header, kChecksum, checksum) || checksum != ChecksumOf(header)) {
      return Refused("a header's checksum is wrong");
    }
    std::uint64_t size = 0;
    if (!Octal(header, kSize, size)) return Refused("a header's size is unreadable");
    std::string path(Text(header, kName));
    const std::string prefix(Text(header, kPrefix));
    if (!prefix.empty()) path = prefix + "/" + path;
    const char type = header[kType.offset];
    at += kBlock;
    // Compares with what is left instead of adding to the position, so a huge size cannot
    // overflow. The subtraction cannot go below zero, as the header was just found to fit.
    if (size > archive.size() - at) return Refused(path + " runs past the end of the archive");
    const bool folder = type == '5';
    // Older tar archives mark a regular file with a NUL type. Links and devices end here.
    if (type != '0' && type != '\0' && !folder) {
      return Refused(path + " is not a plain file");
    }
    if (folder && !path.empty() && path.back() == '/') path.pop_back();
    if (!IsSafeRelativePath(path))
      return Refused("the entry \"" + path + "\" could leave its folder");
    // Folders are checked but not indexed; Unpack makes the parents of each file, so an empty
    // folder is not created.
    if (!folder) {
      if (!seen.insert(path).second) return Refused(path + " is stored twice");
      index.entries.push_back({path, at, size});
    }
    // Skips the data rounded up to whole blocks: 1000 bytes take 1024, 512 take 512 and 0 take
    // none.
    at += (size + kBlock - 1) / kBlock * kBlock;
  }
  return index;
}

// Stops at the first file that fails and leaves the earlier ones in place; the caller has to clear
// the folder.
std::string Unpack(std::string_view archive, const std::filesystem::path& folder) {
  const Index index = Read(archive);
  if (!index.error.empty()) return index.error;
  std::error_code ec;
  for (const Entry& entry : index.entries) {
    const std::filesystem::path file = folder / entry.path;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(archive.data() + entry.offset, static_cast<std::streamsize>(entry.size));
    if (ec || !out) return "cannot write " + file.string();
  }
  return "";
}

Written Write(const std::vector<Source>& files) {
  Written out;
  for (const Source& file : files) {
    std::string header(kBlock, '\0');
    std::string_view name = file.path;
    std::string_view prefix;
    if (name.size() > kNameLength) {
      // Split at a slash so that the name part fits; the reader joins them again.
      const std::size_t slash = name.rfind('/', kPrefixLength);
      // The last slash at or before index 155 gives the shortest possible name, so if that is too
      // long no other split fits. A 120-character path with this slash at index 30 gives a prefix
      // of 30 and a name of 89.
      if (slash == std::string_view::npos || name.size() - slash - 1 > kNameLength) {
        return {"", file.path + " is too long for a bundle entry"};
      }
      prefix = name.substr(0, slash);
      name = name.substr(slash + 1);
    }
    Put(header, kName, name);
    Put(header, kPrefix, prefix);
    PutOctal(header, kMode, 0644);
    PutOctal(header, kUid, 0);
    PutOctal(header, kGid, 0);
    PutOctal(header, kSize, file.data.size());
    PutOctal(header, kMtime, 0);
    header[kType.offset] = '0';
    // The length is given because the NUL belongs to the field; a view made from the bare literal
    // would stop before it.
    Put(header, kMagic, std::string_view("ustar\0", 6));
    Put(header, kVersion, "00");
    // Six digits, a NUL and a space, as tar writes it.
    PutOctal(header, {kChecksum.offset, kChecksum.length - 1}, ChecksumOf(header));
    header[kChecksum.offset + kChecksum.length - 1] = ' ';
    out.archive += header;
    out.archive += file.data;
    // The outer remainder matters for data that already fills its last block: 1024 bytes get no
    // padding instead of 512, while 1000 bytes get 24.
    out.archive.append((kBlock - file.data.size() % kBlock) % kBlock, '\0');
  }
  // Read stops at the first zero block and refuses an archive that ends without one.
  out.archive.append(2 * kBlock, '\0');
  return out;
}

}  // namespace Content::BundleArchive
