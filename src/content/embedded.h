#pragma once
// The game's content files: embedded into the build from data/, and, in the web app, the
// packs of the languages it fetches while it runs (it ships only the English interface
// texts inside the module and loads a language's prompts when that language is needed).
#include <optional>
#include <span>
#include <string_view>

namespace pelunix::content {

struct EmbeddedFile {
  std::string_view path;   // relative to data/, e.g. "catalogue/retosD.txt"
  std::string_view bytes;  // UTF-8 text
};

// Sorted by path.
std::span<const EmbeddedFile> embeddedFiles();

// A content file by its path: embedded, or added from a pack; none when there is no such file.
std::optional<std::string_view> findFile(std::string_view path);

// Adds the files of a pack: "PELUNIX-PACK 1\n", then for each file its path, "\n", its length
// in bytes, "\n" and the bytes. A path already known keeps its bytes (rows handed out stay
// valid). Returns the number of files added; a damaged pack adds nothing.
int addPack(std::string_view pack);

}  // namespace pelunix::content
