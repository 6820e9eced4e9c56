#include "platform/json_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace pelunix::json {

void appendQuoted(std::string& out, std::string_view s) {
  out += '"';
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

void appendNumber(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out += '0';
    return;
  }
  double r = std::round(v * 1000.0) / 1000.0;
  if (r == 0) r = 0;  // no "-0"
  char buf[48];
  if (std::fabs(r) < 1e12) {
    // Whole thousandths (exact in a double up to here), written as integers: a feed that moves
    // thousands of rows writes as many numbers, and printf's float formatting is slow under
    // WebAssembly.
    const long long thousandths = std::llround(r * 1000.0);
    if (std::fabs(r - std::round(r)) < 1e-9) {
      const auto end = std::to_chars(buf, buf + sizeof buf, std::llround(r)).ptr;
      out.append(buf, end);
      return;
    }
    if (thousandths < 0) out += '-';
    const unsigned long long magnitude = thousandths < 0
                                             ? 0ULL - static_cast<unsigned long long>(thousandths)
                                             : static_cast<unsigned long long>(thousandths);
    const auto end = std::to_chars(buf, buf + sizeof buf, magnitude / 1000).ptr;
    out.append(buf, end);
    const unsigned fraction = static_cast<unsigned>(magnitude % 1000);
    const char digits[3] = {static_cast<char>('0' + fraction / 100),
                            static_cast<char>('0' + fraction / 10 % 10),
                            static_cast<char>('0' + fraction % 10)};
    size_t kept = 3;
    while (kept > 0 && digits[kept - 1] == '0') --kept;
    out += '.';
    out.append(digits, kept);
    return;
  }
  if (std::fabs(r - std::round(r)) < 1e-9 && std::fabs(r) < 1e15) {
    std::snprintf(buf, sizeof buf, "%.0f", r);
    out += buf;
    return;
  }
  std::snprintf(buf, sizeof buf, "%.3f", r);
  std::string_view t = buf;
  while (!t.empty() && t.back() == '0') t.remove_suffix(1);
  out += t;
}

}  // namespace pelunix::json
