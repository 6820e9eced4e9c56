/*
 * Encodes text byte by byte for a form body and joins the encoded pairs.
 */
#include "services/form_encoding.h"

namespace pelunix {

namespace {
bool keptAsIs(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
         c == '-' || c == '.' || c == '_';
}
}  // namespace

std::string formEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // Unsigned, or bytes from 0x80 up could turn negative and index outside kHex. The UTF-8 "é",
    // bytes C3 A9, becomes "%C3%A9".
    const auto c = static_cast<unsigned char>(ch);
    if (keptAsIs(c)) {
      out += ch;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

std::string formBody(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // Even an empty field adds "=", so an empty body means the first field.
    if (!body.empty()) body += '&';
    body += formEncode(name);
    body += '=';
    body += formEncode(value);
  }
  return body;
}

}  // namespace pelunix
