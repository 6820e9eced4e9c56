#pragma once
// Reading a form body (application/x-www-form-urlencoded) as the game's feedback form sends it.
#include <string>
#include <string_view>
#include <vector>

namespace pelunix::serve {

// "+" as a space and %XX as its byte; a "%" not followed by two hex digits stays as it is.
std::string formDecode(std::string_view text);

struct FormField {
  std::string name, value;  // both decoded, as bytes (not yet checked as UTF-8)
};

// The fields of "name=value&name=value", in order; a field without "=" has an empty value.
std::vector<FormField> formFields(std::string_view body);

// The value of the field called `name`, or else the `unnamed`-th field (from 0) that has no
// name: the game's own form sends its two fields unnamed, the e-mail first. Empty when
// neither is there.
std::string formValue(const std::vector<FormField>& fields, std::string_view name,
                      std::size_t unnamed);

}  // namespace pelunix::serve
