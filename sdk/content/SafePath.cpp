/*
 * Decides from the text alone, without touching the disk, whether a path or name that came with
 * content may be used under a local folder.
 */
#include "sdk/content/SafePath.h"

namespace Content {
namespace {
constexpr std::size_t kMaxPathBytes = 255;

bool IsSafePart(std::string_view part) {
  if (part.empty() || part == "." || part == "..") return false;
  for (const char c : part) {
    const auto byte = static_cast<unsigned char>(c);
    // Compared as unsigned, since a signed char would put UTF-8 bytes below 0x20 and refuse them.
    // The colon rules out drive prefixes such as "C:".
    if (byte < 0x20 || byte == 0x7f || c == '\\' || c == ':') return false;
  }
  return true;
}
}  // namespace

bool IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.size() > kMaxPathBytes || path.front() == '/') return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    // For the last part slash is npos, and the huge count is cut at the end of the path. "a//b"
    // and "a/" fail here through their empty part.
    if (!IsSafePart(path.substr(start, slash - start))) return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

bool IsSafeName(std::string_view name) {
  if (name.empty() || name.size() > kMaxPathBytes || name == "." || name == "..") return false;
  for (const char c : name) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    if (!allowed) return false;
  }
  return true;
}

}  // namespace Content
