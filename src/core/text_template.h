#pragma once
// Texts built from pieces: a template from the interface texts ("{n}. Tur", "{man}, ¿{row}
// {woman}?") with every mark filled in one pass, so a piece is never read for marks itself.
// A piece the player typed (a name) keeps its own direction inside a right-to-left language:
// there it stands between Unicode isolates (FSI U+2068 … PDI U+2069); every other language
// gets the text exactly as typed.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/language.h"

namespace pelunix {

struct TemplatePiece {
  std::string_view mark;  // "{n}"
  std::string_view text;
  bool typed = false;  // the player's own text: isolated in a right-to-left language
};

std::string fillTemplate(std::string_view pattern, std::initializer_list<TemplatePiece> pieces,
                         std::optional<Language> lang = std::nullopt);

// A text the player typed, as it goes into a composed text in `lang`.
std::string typedPiece(std::string_view text, std::optional<Language> lang);

}  // namespace pelunix
