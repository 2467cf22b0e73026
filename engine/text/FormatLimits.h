#pragma once
#include <string>

// How much a format text may ask of one item. Texts come from tables, settings and level files,
// so a typo such as "{0,999999999}" must not cost gigabytes for one label: what passes a limit is
// bounded, and said in the log once per text however often the text is formatted (a label may
// be formatted every frame).
namespace FormatLimits {
// The widest alignment: no label shows a thousand characters on a line.
inline constexpr int kMaxAlignment = 1000;
// The largest precision of a standard format, as in the runtime: "F99". With more digits the
// runtime no longer reads the text as a standard format but as a custom one.
inline constexpr int kMaxPrecision = 99;

// Logs `message` as an error the first time `text` passes a limit.
void ReportOnce(const std::string& text, const std::string& message);
}  // namespace FormatLimits
