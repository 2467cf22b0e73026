/*
 * Indexes the font files in the given folders by name, turns families into numbered faces, and
 * answers which face has a character and how large its glyphs are. The constructor builds the
 * fallback chain from the first faces; FamilyFace appends others later, so face numbers stay
 * stable. Coverage and advances are measured at one large size and cached, while Font serves every
 * size from a bounded set of open fonts.
 */
#include "engine/backend/sdl/FontChain.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/backend/sdl/Script.h"
#include "engine/core/Debug.h"

namespace {
constexpr const char* kCjkRegular = "NotoSansCJK-Regular.ttc";
constexpr const char* kCjkBold = "NotoSansCJK-Bold.ttc";
constexpr const char* kCjkPrefix = "NotoSansCJK";

int StyleIndex(FontStyle style) { return static_cast<int>(style); }

bool IsBold(FontStyle s) { return s == FontStyle::Bold || s == FontStyle::BoldAndItalic; }
bool IsItalic(FontStyle s) { return s == FontStyle::Italic || s == FontStyle::BoldAndItalic; }

std::string CjkVariantFor(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Japanese:
      return "NotoSansCJKJP";
    case SystemLanguage::Korean:
      return "NotoSansCJKKR";
    case SystemLanguage::ChineseTraditional:
      return "NotoSansCJKTC";
    default:
      return "NotoSansCJKSC";
  }
}
}  // namespace

FontChain::Family FontChain::CjkFamily(const std::string& variant) {
  // The order of the faces inside the Noto CJK collections.
  static const std::vector<std::string> kVariants = {"JP", "KR", "SC", "TC", "HK"};
  const std::string suffix = variant.size() > 2 ? variant.substr(variant.size() - 2) : "";
  const auto it = std::find(kVariants.begin(), kVariants.end(), suffix);
  // An unknown suffix falls back to 2, the place of SC; the index picks the face inside the shared
  // collection file.
  const long index = it == kVariants.end() ? 2 : static_cast<long>(it - kVariants.begin());
  return {std::string(kCjkPrefix) + kVariants[index], kCjkRegular, kCjkBold, "", index};
}

std::vector<FontChain::Family> FontChain::DefaultFamilies(SystemLanguage language) {
  return {
      {"NotoSans", "NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "NotoSans-Italic.ttf", 0},
      {"NotoSansArabic", "NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", "", 0},
      {"NotoSansHebrew", "NotoSansHebrew-Regular.ttf", "NotoSansHebrew-Bold.ttf", "", 0},
      {"NotoSansDevanagari", "NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf", "",
       0},
      {"NotoSansThai", "NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf", "", 0},
      CjkFamily(CjkVariantFor(language)),
      {"DejaVuSans", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", 0},
  };
}

std::vector<std::filesystem::path> FontChain::DefaultFolders() {
  return {"/usr/share/fonts", "/usr/local/share/fonts"};
}

FontChain::FontChain(std::vector<Family> families, std::vector<std::filesystem::path> folders) {
  for (const auto& folder : folders) {
    std::error_code error;
    // A folder that is absent or cannot be read sets the error and ends its own scan without
    // throwing.
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
      // The first file of a given name is kept, so earlier folders win.
      if (it->is_regular_file(error)) files_.emplace(it->path().filename().string(), it->path());
    }
  }
  for (const Family& family : families) {
    const int face = AddFace(family);
    if (face < 0) {
      missing_.push_back(family.name);
      continue;
    }
    if (family.name.rfind(kCjkPrefix, 0) == 0) cjkFace_ = face;
  }
  // Faces that FamilyFace adds later lie past this length, so FaceFor does not try them unless its
  // choice names them.
  chainLength_ = static_cast<int>(faces_.size());
  if (!missing_.empty()) {
    std::string names;
    for (const auto& m : missing_) names += (names.empty() ? "" : ", ") + m;
    Debug::LogWarning("Fonts not found, text in their scripts may not draw: " + names +
                      " (install fonts-noto-core, fonts-noto-cjk and fonts-dejavu-core)");
  }
}

// TTF_CloseFont needs SDL_ttf still initialised, so the chain has to go before TTF_Quit.
FontChain::~FontChain() {
  for (auto& [key, font] : open_) TTF_CloseFont(font.first);
}

std::filesystem::path FontChain::FindFile(const std::string& fileName) const {
  if (fileName.empty()) return {};
  const auto it = files_.find(fileName);
  return it == files_.end() ? std::filesystem::path() : it->second;
}

// Only the regular file is required. The face goes into the list before it is tried because
// Reference looks it up by index; if it does not open, it is taken out again and the index becomes
// free.
int FontChain::AddFace(const Family& family) {
  Face face;
  face.family = family;
  face.regular = FindFile(family.regular);
  if (face.regular.empty()) return -1;
  face.bold = FindFile(family.bold);
  face.italic = FindFile(family.italic);
  faces_.push_back(std::move(face));
  const int index = static_cast<int>(faces_.size()) - 1;
  if (!Reference(index)) {
    faces_.pop_back();
    return -1;
  }
  familiesByName_[family.name] = index;
  return index;
}

int FontChain::FamilyFace(const std::string& name) {
  if (const auto it = familiesByName_.find(name); it != familiesByName_.end()) return it->second;
  const Family family =
      name.rfind(kCjkPrefix, 0) == 0
          ? CjkFamily(name)
          : Family{name, name + "-Regular.ttf", name + "-Bold.ttf", name + "-Italic.ttf", 0};
  int face = AddFace(family);
  for (const char* extension : {".ttf", ".otf"}) {
    if (face < 0) face = AddFace({name, name + extension, "", "", 0});
  }
  if (face < 0) Debug::LogWarning("No font file for the family '" + name + "'");
  // Stores failures too, so that later calls return -1 without another search or warning.
  familiesByName_[name] = face;
  return face;
}

// The pointer stays owned by the chain and may be closed when a later call needs room, so use it
// at once and do not keep it.
TTF_Font* FontChain::Font(int face, FontStyle style, int pixelSize) {
  if (face < 0 || face >= static_cast<int>(faces_.size())) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 1024);
  const auto key = std::make_tuple(face, StyleIndex(style), pixelSize);
  if (auto it = open_.find(key); it != open_.end()) {
    it->second.second = ++uses_;
    return it->second.first;
  }
  const Face& f = faces_[face];
  // Bold takes precedence: a bold italic style starts from the bold file if there is one and never
  // from the italic file.
  const std::filesystem::path& styled = IsBold(style) && !f.bold.empty() ? f.bold
                                        : IsItalic(style) && !IsBold(style) && !f.italic.empty()
                                            ? f.italic
                                            : f.regular;
  TTF_Font* font = TTF_OpenFontIndex(styled.c_str(), pixelSize, f.family.collectionIndex);
  if (!font) {
    Debug::LogError("Cannot open the font '" + styled.string() + "': " + TTF_GetError());
    return nullptr;
  }
  int synthetic = TTF_STYLE_NORMAL;
  // SDL_ttf imitates whatever the chosen file lacks. Bold italic from a bold file gets only the
  // italic flag; from the regular file it gets both.
  if (IsBold(style) && styled != f.bold) synthetic |= TTF_STYLE_BOLD;
  if (IsItalic(style) && styled != f.italic) synthetic |= TTF_STYLE_ITALIC;
  TTF_SetFontStyle(font, synthetic);
  // Hinting snaps outlines to whole pixels, which would distort measurements that are scaled to
  // other sizes, so the reference size goes without.
  TTF_SetFontHinting(font, pixelSize >= kReferenceSize ? TTF_HINTING_NONE : TTF_HINTING_LIGHT);
  // Evicting before the insertion keeps the new font from being chosen and the count within the
  // limit.
  if (open_.size() >= kMaxOpenFonts) {
    auto oldest = std::min_element(open_.begin(), open_.end(), [](const auto& a, const auto& b) {
      return a.second.second < b.second.second;
    });
    TTF_CloseFont(oldest->second.first);
    open_.erase(oldest);
  }
  open_[key] = {font, ++uses_};
  return font;
}

TTF_Font* FontChain::Reference(int face) { return Font(face, FontStyle::Normal, kReferenceSize); }

bool FontChain::Provides(int face, char32_t codePoint) {
  const uint64_t key = (static_cast<uint64_t>(face) << 32) | codePoint;
  if (auto it = coverage_.find(key); it != coverage_.end()) return it->second;
  TTF_Font* font = Reference(face);
  const bool provided = font && TTF_GlyphIsProvided32(font, codePoint) != 0;
  coverage_[key] = provided;
  return provided;
}

int FontChain::FaceFor(char32_t codePoint, int previousFace, const FaceChoice& choice) {
  // This comes even before the preferred face, so that a run is not split by a character that fits
  // either.
  if (previousFace >= 0 && Scripts::TakesNeighbours(Scripts::Of(codePoint)) &&
      Provides(previousFace, codePoint)) {
    return previousFace;
  }
  if (choice.preferred >= 0 && Provides(choice.preferred, codePoint)) return choice.preferred;
  for (int face = 0; face < chainLength_; ++face) {
    if (!Provides(face, codePoint)) continue;
    // When the search ends at the chain's CJK face, the variant asked for takes over, provided it
    // has the character too.
    return face == cjkFace_ && choice.cjk >= 0 && Provides(choice.cjk, codePoint) ? choice.cjk
                                                                                  : face;
  }
  return -1;
}

float FontChain::Ascent(int face) {
  TTF_Font* font = Reference(face);
  return font ? static_cast<float>(TTF_FontAscent(font)) / kReferenceSize : 0.8f;
}

float FontChain::Descent(int face) {
  TTF_Font* font = Reference(face);
  return font ? static_cast<float>(-TTF_FontDescent(font)) / kReferenceSize : 0.2f;
}

float FontChain::Advance(int face, char32_t codePoint, FontStyle style) {
  const uint64_t key = (static_cast<uint64_t>(face) << 40) |
                       (static_cast<uint64_t>(StyleIndex(style)) << 32) | codePoint;
  if (auto it = advances_.find(key); it != advances_.end()) return it->second;
  TTF_Font* font = Font(face, style, kReferenceSize);
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (!font || TTF_GlyphMetrics32(font, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0) {
    advance = 0;
  }
  // An advance of 128 pixels at the reference size of 256 is stored as 0.5 em, to be multiplied by
  // a font size.
  const float em = static_cast<float>(advance) / kReferenceSize;
  advances_[key] = em;
  return em;
}
