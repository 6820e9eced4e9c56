#pragma once
// The built-in prompt lists, read from the embedded data/ files: the bottle game's
// catalogue (data/catalogue/<list>.txt) and the couples tables (data/couples/<table>.txt).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/language.h"
#include "core/modes.h"

namespace pelunix::content {

enum class PromptKind { Dare, Truth };

using Rows = std::vector<std::string>;

// Splits content text into its rows: one per line, LF or CRLF, empty rows kept, no row
// after a final newline.
Rows splitRows(std::string_view bytes);

// Rows of an embedded text file ("catalogue/retosD.txt"), one per line, empty rows kept;
// null when there is no such file. Parsed once and kept for the process.
const Rows* embeddedRows(std::string_view path);

// The bottle game's list name for a built-in mode and a language, e.g. "retosIngleD";
// empty for Anadir and Mix, which have no list of their own.
std::string catalogueListName(PromptKind kind, GameMode mode, Language lang);
const Rows* catalogueList(std::string_view listName);
const Rows* catalogueList(PromptKind kind, GameMode mode, Language lang);

// The couples game's table name, e.g. "verdadesIngleS" (Atrevidos) or "retosD" (Normales).
std::string couplesTableName(PromptKind kind, CouplesMode variant, Language lang);
const Rows* couplesTable(PromptKind kind, CouplesMode variant, Language lang);

// The row draw: k uniform in 1..len is given; the result is the last non-empty row among
// rows 0..k-1, or none when all of them are empty.
std::optional<std::string_view> lastFilledRow(const Rows& rows, int k);

}  // namespace pelunix::content
