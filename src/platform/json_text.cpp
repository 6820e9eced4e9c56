/*
 * Appends JSON strings and numbers to the caller's buffer, after whatever it already holds.
 */
#include "platform/json_text.h"

#include <cmath>
#include <cstdio>

namespace pelunix::json {

void appendQuoted(std::string& out, std::string_view s) {
  out += '"';
  // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and pass the test for control
  // characters.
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
  // Rounding comes before the choice of format: 1.2496 becomes 1.25, prints as "1.250" and loses
  // its last zero, while 2.0001 becomes 2 and prints as an integer.
  double r = std::round(v * 1000.0) / 1000.0;
  if (r == 0) r = 0;  // no "-0"
  char buf[48];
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
