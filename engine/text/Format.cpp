#include "engine/text/Format.h"

#include <cmath>
#include <cstdlib>

#include "engine/text/DecimalDigits.h"
#include "engine/text/NumberText.h"

namespace {
std::string GroupThousands(const std::string& integer) {
  std::string out;
  const int n = static_cast<int>(integer.size());
  for (int i = 0; i < n; ++i) {
    out += integer[static_cast<size_t>(i)];
    const int left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out;
}

int Precision(const std::string& spec, int fallback) {
  if (spec.size() <= 1) return fallback;
  for (size_t i = 1; i < spec.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(spec[i]))) throw FormatError("bad format: " + spec);
  }
  return std::atoi(spec.c_str() + 1);
}

// Custom patterns of '0', '#' and one '.': "0000", "00", "0.00", "#.##".
std::string Custom(double value, bool isInteger, const std::string& spec, int significant) {
  const size_t point = spec.find('.');
  const std::string intPattern = spec.substr(0, point);
  const std::string fracPattern = point == std::string::npos ? "" : spec.substr(point + 1);
  for (char c : intPattern + fracPattern) {
    if (c != '0' && c != '#' && c != ',') throw FormatError("unsupported format: " + spec);
  }
  int minInt = 0;
  for (char c : intPattern) minInt += c == '0';
  int minFrac = 0, maxFrac = static_cast<int>(fracPattern.size());
  for (char c : fracPattern) minFrac += c == '0';
  DecimalDigits d = DecimalDigits::Of(value, isInteger ? 19 : significant);
  d.RoundToDecimals(maxFrac);
  std::string integer = d.IntegerPart();
  if (integer == "0" && minInt == 0) integer.clear();
  while (static_cast<int>(integer.size()) < minInt) integer.insert(integer.begin(), '0');
  if (intPattern.find(',') != std::string::npos) integer = GroupThousands(integer);
  std::string frac = d.FractionPart(maxFrac);
  while (static_cast<int>(frac.size()) > minFrac && !frac.empty() && frac.back() == '0') frac.pop_back();
  std::string out = d.negative && !d.IsZero() ? "-" : "";
  out += integer;
  if (!frac.empty()) out += "." + frac;
  if (out.empty() || out == "-") out.assign(1, '0');
  return out;
}

std::string Numeric(double value, bool isInteger, const std::string& spec, int significant) {
  if (spec.empty()) return "";
  const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
  const bool standard = std::isalpha(static_cast<unsigned char>(spec[0]));
  if (!standard) return Custom(value, isInteger, spec, significant);
  switch (kind) {
    case 'D': {
      if (!isInteger) throw FormatError("format D needs an integer");
      std::string digits = std::to_string(static_cast<int64_t>(std::llabs(static_cast<int64_t>(value))));
      while (static_cast<int>(digits.size()) < Precision(spec, 0)) digits.insert(digits.begin(), '0');
      return (value < 0 ? "-" : "") + digits;
    }
    case 'F':
      return NumberText::Fixed(value, Precision(spec, 2), isInteger ? 19 : significant);
    case 'N': {
      std::string fixed = NumberText::Fixed(value, Precision(spec, 2), isInteger ? 19 : significant);
      const bool negative = !fixed.empty() && fixed[0] == '-';
      if (negative) fixed.erase(0, 1);
      const size_t point = fixed.find('.');
      std::string out = GroupThousands(fixed.substr(0, point));
      if (point != std::string::npos) out += fixed.substr(point);
      return (negative ? "-" : "") + out;
    }
    case 'P':
      return NumberText::Fixed(value * 100, Precision(spec, 2), significant) + " %";
    case 'G': {
      const int p = Precision(spec, 0);
      return NumberText::General(value, p > 0 ? p : (isInteger ? 19 : significant));
    }
    default:
      throw FormatError("unsupported format: " + spec);
  }
}
}  // namespace

std::string FormatArg::Render(const std::string& spec) const {
  if (const auto* i = std::get_if<int64_t>(&value_)) {
    return spec.empty() ? std::to_string(*i) : Numeric(static_cast<double>(*i), true, spec, 19);
  }
  if (const auto* f = std::get_if<float>(&value_)) {
    return spec.empty() ? NumberText::ToString(*f) : Numeric(*f, false, spec, 7);
  }
  if (const auto* d = std::get_if<double>(&value_)) {
    return spec.empty() ? NumberText::ToString(*d) : Numeric(*d, false, spec, 15);
  }
  if (const auto* b = std::get_if<bool>(&value_)) return NumberText::ToString(*b);
  return std::get<std::string>(value_);
}

std::string FormatList(const std::string& format, const std::vector<FormatArg>& args) {
  std::string out;
  out.reserve(format.size() + 16);
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      throw FormatError("Input string was not in a correct format: stray '}'");
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    const size_t close = format.find('}', i);
    if (close == std::string::npos) throw FormatError("Input string was not in a correct format");
    const std::string item = format.substr(i + 1, close - i - 1);
    i = close;
    const size_t colon = item.find(':');
    const std::string head = item.substr(0, colon);
    const std::string spec = colon == std::string::npos ? "" : item.substr(colon + 1);
    const size_t comma = head.find(',');
    const std::string indexText = head.substr(0, comma);
    auto index = NumberText::ParseInt(indexText);
    if (!index || indexText.empty() || !std::isdigit(static_cast<unsigned char>(indexText[0]))) {
      throw FormatError("Input string was not in a correct format: '{" + item + "}'");
    }
    if (*index < 0 || static_cast<size_t>(*index) >= args.size()) {
      throw FormatError("Index (zero based) must be greater than or equal to zero and less than the "
                        "size of the argument list");
    }
    std::string rendered = args[static_cast<size_t>(*index)].Render(spec);
    if (comma != std::string::npos) {
      auto width = NumberText::ParseInt(head.substr(comma + 1));
      if (!width) throw FormatError("Input string was not in a correct format: '{" + item + "}'");
      const size_t w = static_cast<size_t>(std::abs(*width));
      if (rendered.size() < w) {
        const std::string pad(w - rendered.size(), ' ');
        rendered = *width > 0 ? pad + rendered : rendered + pad;
      }
    }
    out += rendered;
  }
  return out;
}
