#pragma once
#include <string>

// The device's system language, named as the platform names it.
enum class SystemLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
  English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
  Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian,
  Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Malay, Unknown
};

std::string ToString(SystemLanguage language);
// By name ("German") or by ISO 639-1 code ("de"); Unknown when neither matches.
SystemLanguage ParseSystemLanguage(const std::string& text);
