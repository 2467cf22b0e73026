#include "engine/text/FormatLimits.h"

#include <mutex>
#include <unordered_set>

#include "engine/core/Debug.h"

namespace FormatLimits {
namespace {
// Enough for every faulty text a game ships; texts past it are bounded all the same, only not
// logged, so that generated texts cannot grow the set without end.
constexpr size_t kMaxReportedTexts = 256;
}  // namespace

void ReportOnce(const std::string& text, const std::string& message) {
  static std::mutex mutex;
  static std::unordered_set<std::string> reported;
  {
    const std::lock_guard<std::mutex> lock(mutex);
    if (reported.size() >= kMaxReportedTexts || !reported.insert(text).second) return;
  }
  Debug::LogError(message);
}
}  // namespace FormatLimits
