#pragma once
#include <string>
#include <vector>

#include "engine/text/Format.h"
#include "game/localisation/LocaleService.h"

namespace Core::Services {
// The one way a text of the text tables is formatted with values. The texts are outside input:
// one whose placeholders do not fit the values (a typo in a translation, "{1}" where "{0}" is
// meant) is logged, naming `source` and the text id, and shown unformatted, so that no window or
// level flow ever stops on it.
std::string FormatTableText(const std::string& text, const std::vector<FormatArg>& args,
                            const std::string& localeId, const std::string& source);

// The text of the id in the current language, formatted with the values as above.
template <class... Args>
std::string LocalizedText(const std::string& localeId, const std::string& source,
                          const Args&... args) {
  return FormatTableText(LocaleService::Instance().GetString(localeId), {FormatArg(args)...},
                         localeId, source);
}
}  // namespace Core::Services
