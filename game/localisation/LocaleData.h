#pragma once
#include <string>

namespace Core::Services {
// One row of a text table: a text id and its text in one language.
struct LocaleData {
  std::string LocaleId;
  std::string Text;
};
}  // namespace Core::Services
