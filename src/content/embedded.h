#pragma once
// The game's content files, embedded into the build from data/.
#include <span>
#include <string_view>

namespace pelunix::content {

struct EmbeddedFile {
  std::string_view path;   // relative to data/, e.g. "catalogue/retosD.txt"
  std::string_view bytes;  // UTF-8 text
};

// Sorted by path.
std::span<const EmbeddedFile> embeddedFiles();

}  // namespace pelunix::content
