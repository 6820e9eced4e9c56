/*
 * Copies a pattern from left to right and puts a piece's text in place of each mark it meets,
 * wrapping typed pieces where the language needs it.
 */
#include "core/text_template.h"

namespace pelunix {

namespace {
constexpr std::string_view kFirstStrongIsolate = "\u2068";
constexpr std::string_view kPopDirectionalIsolate = "\u2069";
}  // namespace

std::string typedPiece(std::string_view text, std::optional<Language> lang) {
  std::string out;
  // Without a language the text is never isolated.
  const bool isolate = lang && isRightToLeft(*lang);
  if (isolate) out += kFirstStrongIsolate;
  out += text;
  if (isolate) out += kPopDirectionalIsolate;
  return out;
}

std::string fillTemplate(std::string_view pattern, std::initializer_list<TemplatePiece> pieces,
                         std::optional<Language> lang) {
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    // The first piece whose mark matches wins. A brace that starts no known mark is copied as it
    // stands.
    const TemplatePiece* hit = nullptr;
    if (pattern[i] == '{')
      for (const TemplatePiece& p : pieces)
        if (!p.mark.empty() && pattern.substr(i, p.mark.size()) == p.mark) {
          hit = &p;
          break;
        }
    if (!hit) {
      out += pattern[i++];
      continue;
    }
    out += hit->typed ? typedPiece(hit->text, lang) : std::string(hit->text);
    // For "{n}. Tur" with "3", this skips three characters and the copy goes on at the dot, giving
    // "3. Tur".
    i += hit->mark.size();
  }
  return out;
}

}  // namespace pelunix
