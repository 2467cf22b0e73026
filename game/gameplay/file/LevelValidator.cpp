/*
 * Checks a parsed level against the rules the game plays by and returns each breach as a readable
 * line; an empty list means that no check failed. ValidateLevel runs one Checker through the
 * picture, the pair count, both trigger lists and the patches, and the checks share nothing but
 * the list of problems they append to. A failed check does not stop the later ones, so one run
 * reports as much as it can. Picture files are opened just far enough to read their dimensions.
 */
#include "game/gameplay/file/LevelValidator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>

namespace levelfile {
namespace {

struct PngSize {
  int width = 0;
  int height = 0;
};

// Only the header is read: the validator has to stay cheap enough to run over every level at
// build time and must not pull a PNG decoder into the game's file library.
std::optional<PngSize> ReadPngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // The 24 bytes hold the 8-byte signature, the first chunk's length (bytes 8 to 11) and type (12
  // to 15), then width (16 to 19) and height (20 to 23).
  std::array<unsigned char, 24> head{};
  // A file that cannot be opened fails here too, as does one shorter than 24 bytes, so the caller
  // cannot tell missing from truncated.
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  static constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                              '\r', '\n', 0x1a, '\n'};
  if (!std::equal(kSignature.begin(), kSignature.end(), head.begin())) return std::nullopt;
  if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return std::nullopt;
  // PNG stores numbers with the highest byte first: 00 00 04 38 gives 4 * 256 + 56 = 1080. Each
  // byte is widened to 32 unsigned bits before the shift, since a byte of 0x80 or more shifted by
  // 24 would not fit a signed int.
  auto bigEndian = [&](int at) {
    return static_cast<int>((std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
                            (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]});
  };
  return PngSize{bigEndian(16), bigEndian(20)};
}

std::string Describe(const PixelRect& rect) {
  return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) +
         "x" + std::to_string(rect.height);
}

// A file name from a downloaded pack must not reach outside its level's folder.
bool IsPlainFileName(const std::string& name) {
  // Both slash kinds are refused on every platform, so a level gets the same verdict wherever it
  // is checked. An empty name is refused because joined to the folder it would name the folder
  // itself.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string::npos;
}

// Collects the problems of one level. It keeps references to the level and the folder, so both
// must outlive it.
class Checker {
 public:
  Checker(const LevelFile& level, const std::filesystem::path& folder)
      : level_(level), folder_(folder) {}

  // Moves the list out, so it has to be the last call on a checker.
  std::vector<std::string> TakeProblems() { return std::move(problems_); }

  void Picture() {
    if (level_.width != kPictureWidth || level_.height != kPictureHeight) {
      Report("picture size " + std::to_string(level_.width) + "x" + std::to_string(level_.height) +
             " is not " + std::to_string(kPictureWidth) + "x" + std::to_string(kPictureHeight));
    }
    // The file is compared with the size the level states, not with the required one: a level
    // whose stated size is wrong but matches its picture gives one problem, not two.
    PngFile("picture", level_.picture, level_.width, level_.height);
  }

  void PairCount(int levelId) {
    const int count = level_.PairCount();
    if (static_cast<int>(level_.downTriggers.size()) != count) {
      Report(std::to_string(count) + " upper triggers but " +
             std::to_string(level_.downTriggers.size()) + " lower triggers");
    }
    // Level 1 is tested first so that too few pairs there get the tutorial's message alone; too
    // many pairs on level 1 still reach the general range test. Both limits are allowed: 6 and 15
    // pass, 5 and 16 are reported.
    if (levelId == 1 && count < kMinPairs) {
      Report("level 1 has " + std::to_string(count) + " pairs; the tutorial's hint needs pair 5");
    } else if (count < kMinPairs || count > kMaxPairs) {
      Report(std::to_string(count) + " pairs, expected " + std::to_string(kMinPairs) + " to " +
             std::to_string(kMaxPairs));
    }
  }

  void Side(const std::vector<Trigger>& triggers, const char* side) {
    for (std::size_t i = 0; i < triggers.size(); ++i) {
      const std::string name = std::string(side) + "[" + std::to_string(i) + "]";
      TriggerAlone(triggers[i], static_cast<int>(i), name);
      // Comparing only with earlier triggers meets each couple once and no trigger with itself:
      // three triggers give 1-0, 2-0 and 2-1. The two sides are never compared with each other, as
      // Side runs for one list at a time.
      for (std::size_t j = 0; j < i; ++j) {
        if (triggers[i].HitEdges().Intersects(triggers[j].HitEdges())) {
          Report(name + " overlaps " + side + "[" + std::to_string(j) + "]");
        }
      }
    }
  }

  void PairsShowADifference() {
    // The lists may differ in length, which PairCount reports; stopping at the shorter one keeps
    // the index valid in both.
    const std::size_t pairs = std::min(level_.upTriggers.size(), level_.downTriggers.size());
    for (std::size_t i = 0; i < pairs; ++i) {
      if (!level_.upTriggers[i].patch && !level_.downTriggers[i].patch) {
        Report("pair " + std::to_string(i) + " has no patch on either side");
      }
    }
  }

 private:
  void Report(std::string problem) { problems_.push_back(std::move(problem)); }

  void TriggerAlone(const Trigger& trigger, int position, const std::string& name) {
    // The stored index has to equal the place in the list, because the two sides are paired by
    // position.
    if (trigger.index != position) {
      Report(name + " has index " + std::to_string(trigger.index));
    }
    Region(trigger.rect, name + " rect");
    const Padding& pad = trigger.padding;
    if (pad.left < 0 || pad.top < 0 || pad.right < 0 || pad.bottom < 0) {
      Report(name + " has a negative padding");
    }
    if (trigger.center) {
      // The center becomes a rectangle of no size so that the same Contains test can serve for it.
      const PixelRect point{trigger.center->x, trigger.center->y, 0, 0};
      if (!trigger.rect.Contains(point)) {
        Report(name + " center " + std::to_string(point.x) + "," + std::to_string(point.y) +
               " lies outside its rect");
      }
    }
    if (trigger.patch) {
      const Patch& patch = *trigger.patch;
      Region(patch.rect, name + " patch");
      if (!trigger.rect.Contains(patch.rect)) {
        Report(name + " patch " + Describe(patch.rect) + " is not inside its rect " +
               Describe(trigger.rect));
      }
      // The patch picture must have exactly the size of the patch's rect.
      PngFile(name + " patch", patch.file, patch.rect.width, patch.rect.height);
    }
  }

  void Region(const PixelRect& rect, const std::string& name) {
    // Each side has to reach the minimum by itself: 40x40 passes, while 39x200 is reported
    // although its area is larger.
    if (rect.width < kMinRegionSize || rect.height < kMinRegionSize) {
      Report(name + " " + Describe(rect) + " is smaller than " + std::to_string(kMinRegionSize) +
             "x" + std::to_string(kMinRegionSize));
    }
    // The bounds are the size the level states, so a wrong stated size can bring further problems
    // here.
    if (!PixelRect{0, 0, level_.width, level_.height}.Contains(rect)) {
      Report(name + " " + Describe(rect) + " is not inside the picture");
    }
  }

  void PngFile(const std::string& what, const std::string& file, int width, int height) {
    if (!IsPlainFileName(file)) {
      Report(what + " file \"" + file + "\" is not a plain file name");
      // Leaves before the name is joined to the folder, so a refused name never leads to a file
      // being opened.
      return;
    }
    const std::filesystem::path path = folder_ / file;
    const std::optional<PngSize> size = ReadPngSize(path);
    if (!size) {
      Report(what + " file " + path.string() + " is missing or not a PNG");
    } else if (size->width != width || size->height != height) {
      Report(what + " file " + path.string() + " is " + std::to_string(size->width) + "x" +
             std::to_string(size->height) + ", expected " + std::to_string(width) + "x" +
             std::to_string(height));
    }
  }

  const LevelFile& level_;
  const std::filesystem::path& folder_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> ValidateLevel(const LevelFile& level, int levelId,
                                       const std::filesystem::path& assetFolder) {
  Checker checker(level, assetFolder);
  checker.Picture();
  checker.PairCount(levelId);
  checker.Side(level.upTriggers, "upTriggers");
  checker.Side(level.downTriggers, "downTriggers");
  checker.PairsShowADifference();
  return checker.TakeProblems();
}

}  // namespace levelfile
