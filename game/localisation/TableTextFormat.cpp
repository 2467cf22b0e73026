#include "game/localisation/TableTextFormat.h"

#include <exception>

#include "engine/core/Debug.h"

namespace Core::Services {
std::string FormatTableText(const std::string& text, const std::vector<FormatArg>& args,
                            const std::string& localeId, const std::string& source) {
  try {
    return FormatList(text, args);
  } catch (const std::exception& error) {
    // A format error, or a width no label could show that runs out of memory.
    Debug::LogError(source + ": cannot format the text of \"" + localeId + "\" (" + text +
                    "): " + error.what() + "; it is shown unformatted");
    return text;
  }
}
}  // namespace Core::Services
