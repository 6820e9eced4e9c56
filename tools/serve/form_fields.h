#pragma once
// Reading a form body (application/x-www-form-urlencoded) as the game's feedback form sends it.
#include <string>
#include <string_view>
#include <vector>

namespace pelunix::serve {

// "+" as a space and %XX as its byte; a "%" not followed by two hex digits stays as it is.
std::string formDecode(std::string_view text);

// The values of "name=value&name=value", decoded, in order; the names are not kept, since
// the game's form sends its fields unnamed, the e-mail first.
std::vector<std::string> formValues(std::string_view body);

// The text with every byte that does not start or continue a valid UTF-8 character replaced
// by U+FFFD, so that what a report holds prints as valid text.
std::string validUtf8(std::string_view text);

}  // namespace pelunix::serve
