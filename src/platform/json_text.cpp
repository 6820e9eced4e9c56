#include "platform/json_text.h"

#include <cmath>
#include <cstdint>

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
          constexpr char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

namespace {
// The decimal digits of n (>= 0).
void appendDigits(std::string& out, uint64_t n) {
  char buf[20];
  size_t i = sizeof buf;
  do {
    buf[--i] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n);
  out.append(buf + i, sizeof buf - i);
}
}  // namespace

// Rounded to thousandths, without trailing zeros: 12, -0.5, 1.125. Written by hand rather
// than with printf, which would bring the whole of printf's machinery into the web module.
void appendNumber(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out += '0';
    return;
  }
  // Thousandths as a whole number; past what 64 bits hold (no screen has such a value) the
  // largest they do.
  double k = std::round(v * 1000.0);
  if (k == 0) {
    out += '0';
    return;
  }
  constexpr double kMost = 9.2e18;
  k = std::fmax(-kMost, std::fmin(kMost, k));
  if (k < 0) out += '-';
  const uint64_t n = static_cast<uint64_t>(std::fabs(k));
  appendDigits(out, n / 1000);
  uint64_t frac = n % 1000;
  if (frac == 0) return;
  out += '.';
  for (uint64_t unit = 100; frac; unit /= 10) {
    out += static_cast<char>('0' + frac / unit);
    frac %= unit;
  }
}

}  // namespace pelunix::json
