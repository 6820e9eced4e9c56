/*
 * Splits an urlencoded form body into decoded fields and finds one value among them. formFields
 * cuts the raw body at "&" and "=" before formDecode sees the pieces, so an escaped "%26" stays
 * inside its value. formValue searches the finished list.
 */
#include "form_fields.h"

#include <algorithm>

#include "hex_digit.h"

namespace pelunix::serve {

std::string formDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
               hexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::vector<FormField> formFields(std::string_view body) {
  std::vector<FormField> fields;
  // Without this, an empty body would give one field with empty name and value.
  if (body.empty()) return fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = std::min(body.find('&', start), body.size());
    const std::string_view field = body.substr(start, end - start);
    const std::size_t eq = field.find('=');
    if (eq == std::string_view::npos)
      fields.push_back({formDecode(field), {}});
    else
      fields.push_back({formDecode(field.substr(0, eq)), formDecode(field.substr(eq + 1))});
    if (end == body.size()) break;
    start = end + 1;
  }
  return fields;
}

std::string formValue(const std::vector<FormField>& fields, std::string_view name,
                      std::size_t unnamed) {
  for (const FormField& f : fields)
    if (f.name == name) return f.value;
  // Reached only when no name matched: with "=a&=b" and `unnamed` 1, the first field counts it
  // down to 0 and the second gives "b".
  for (const FormField& f : fields) {
    if (!f.name.empty()) continue;
    if (unnamed == 0) return f.value;
    --unnamed;
  }
  return {};
}

}  // namespace pelunix::serve
