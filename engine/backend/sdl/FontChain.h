#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/device/SystemLanguage.h"
#include "engine/ui/TextMeasurer.h"

typedef struct _TTF_Font TTF_Font;

// Which faces a run may use beside the chain: a family the label asks for first, and the variant
// of the CJK face that suits its text (Japanese, Korean or Chinese letter forms).
struct FaceChoice {
  int preferred = -1;
  int cjk = -1;
};

// The fonts text is drawn with: a chain of faces tried in order for each character, so every
// script the game writes in finds a face that has its glyphs. A face is a family in its regular,
// bold and italic files (a style without a file of its own is made from the regular one).
class FontChain {
 public:
  struct Family {
    std::string name;
    std::string regular, bold, italic;  // file names; bold and italic may be empty
    long collectionIndex = 0;           // the face inside a .ttc collection
  };
  // Noto Sans, Noto Sans Arabic, Hebrew, Devanagari and Thai, Noto Sans CJK (in the variant for
  // the device's language) and DejaVu Sans last.
  static std::vector<Family> DefaultFamilies(SystemLanguage language);
  // The system's font folders; font files are found in them and their subfolders.
  static std::vector<std::filesystem::path> DefaultFolders();
  // The CJK variants by name: "NotoSansCJKJP", "NotoSansCJKKR", "NotoSansCJKSC", "NotoSansCJKTC".
  static Family CjkFamily(const std::string& variant);

  FontChain(std::vector<Family> families, std::vector<std::filesystem::path> folders);
  ~FontChain();
  FontChain(const FontChain&) = delete;
  FontChain& operator=(const FontChain&) = delete;

  const std::string& FaceName(int face) const { return faces_[face].family.name; }
  // Families whose regular file is missing are left out of the chain (and named in one warning).
  const std::vector<std::string>& missingFamilies() const { return missing_; }

  bool Provides(int face, char32_t codePoint);
  // The face that draws a character: the face of the character before it when the character has
  // no script of its own and that face has it; else the preferred face, then the chain in order.
  // -1 when no face has the character.
  int FaceFor(char32_t codePoint, int previousFace = -1, const FaceChoice& choice = {});
  // A family by name: a face of the chain, or one loaded from "<name>-Regular.ttf" (also .ttf,
  // .otf, or a CJK variant name); -1, logged once, when there is none.
  int FamilyFace(const std::string& name);

  // The font for a face at a style and a size in pixels, kept open for later calls.
  TTF_Font* Font(int face, FontStyle style, int pixelSize);
  // As fractions of the em: how far the face reaches above and below the baseline, and the
  // advance of a character.
  float Ascent(int face);
  float Descent(int face);
  float Advance(int face, char32_t codePoint, FontStyle style);

 private:
  struct Face {
    Family family;
    std::filesystem::path regular, bold, italic;
    TTF_Font* reference = nullptr;  // at kReferenceSize, unhinted: coverage and metrics
  };
  static constexpr int kReferenceSize = 256;
  static constexpr size_t kMaxOpenFonts = 64;

  std::filesystem::path FindFile(const std::string& fileName) const;
  int AddFace(const Family& family);
  TTF_Font* Reference(int face);

  std::map<std::string, std::filesystem::path> files_;  // file name -> first match
  std::vector<Face> faces_;
  int chainLength_ = 0;
  int cjkFace_ = -1;
  std::vector<std::string> missing_;
  std::map<std::string, int> familiesByName_;
  std::unordered_map<uint64_t, bool> coverage_;
  std::unordered_map<uint64_t, float> advances_;
  // Open fonts by face, style and size, with when each was last used.
  std::map<std::tuple<int, int, int>, std::pair<TTF_Font*, uint64_t>> open_;
  uint64_t uses_ = 0;
};
