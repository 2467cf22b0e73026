#pragma once
#include <string_view>

namespace Content {

// A path that comes with downloaded content (a bundle's entry, a catalogue's file or key entry)
// is used under a folder of ours only when it cannot leave it: relative, forward slashes, no empty,
// "." or ".." part, no backslash or control character, at most 255 bytes.
bool IsSafeRelativePath(std::string_view path);

// A single file name made of letters, digits, '.', '_' and '-' (not "." or ".."): bundle names.
bool IsSafeName(std::string_view name);

}  // namespace Content
