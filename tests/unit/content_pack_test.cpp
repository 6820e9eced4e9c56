// Language packs: the web app fetches a language's content and adds it while it runs.
#include <gtest/gtest.h>

#include "content/catalogue.h"
#include "content/embedded.h"

namespace pelunix::content {
namespace {

// Builds the format that addPack reads: a header line, then for each file its path, its length and
// its bytes, with no separator after them. The length is in bytes, so "ß ё 😀" counts as 10.
std::string pack(std::initializer_list<std::pair<std::string, std::string>> files) {
  std::string out = "PELUNIX-PACK 1\n";
  for (const auto& [path, bytes] : files)
    out += path + "\n" + std::to_string(bytes.size()) + "\n" + bytes;
  return out;
}

// Added files outlive the test that adds them, so each test here uses paths of its own.
TEST(ContentPack, AddsItsFilesOnceAndKeepsWhatIsThere) {
  EXPECT_FALSE(findFile("test/pack-a.txt"));
  // Bytes may hold line breaks and digits: only the lengths cut the pack.
  EXPECT_EQ(addPack(pack({{"test/pack-a.txt", "Uno\n2\nTres\n"}, {"test/pack-b.txt", "ß ё 😀"}})),
            2);
  EXPECT_EQ(findFile("test/pack-a.txt").value_or(""), "Uno\n2\nTres\n");
  EXPECT_EQ(findFile("test/pack-b.txt").value_or(""), "ß ё 😀");
  // A path already known keeps its bytes, embedded or added.
  const auto embedded = findFile("texts/en.txt");
  ASSERT_TRUE(embedded);
  // The result counts the files newly added, not those in the pack, so two known paths give 0.
  EXPECT_EQ(addPack(pack({{"test/pack-a.txt", "other"}, {"texts/en.txt", "x=y\n"}})), 0);
  EXPECT_EQ(findFile("test/pack-a.txt").value_or(""), "Uno\n2\nTres\n");
  EXPECT_EQ(*findFile("texts/en.txt"), *embedded);
}

TEST(ContentPack, ADamagedPackAddsNothing) {
  // The header is 15 bytes long, so substr(15) below removes exactly that line. The pack cut short
  // still holds pack-c whole, which shows that one bad entry keeps out the good ones before it. In
  // "3x" the digit alone would fit the data, so the whole line must be a number.
  const std::string good = pack({{"test/pack-c.txt", "ok\n"}, {"test/pack-d.txt", "fine\n"}});
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"no header", good.substr(15)},
      {"another version", "PELUNIX-PACK 2\n" + good.substr(15)},
      {"cut short", good.substr(0, good.size() - 2)},
      {"a length that is not a number", "PELUNIX-PACK 1\ntest/pack-c.txt\n3x\nok\n"},
      {"a length past the end", "PELUNIX-PACK 1\ntest/pack-c.txt\n99\nok\n"},
      {"an empty path", "PELUNIX-PACK 1\n\n3\nok\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(addPack(c.bytes), 0);
    EXPECT_FALSE(findFile("test/pack-c.txt"));
  }
  // This must come last, because once pack-c is added the lookups above would find it. A result of
  // 2 also shows that no damaged pack left either file behind.
  EXPECT_EQ(addPack(good), 2);
}

TEST(ContentPack, ListsReadTheFilesOfAPack) {
  // Asking before the pack arrives must not fix the answer as null, since the same path has to
  // give rows afterwards.
  EXPECT_EQ(embeddedRows("test/pack-e.txt"), nullptr);
  addPack(pack({{"test/pack-e.txt", "Baila\nCanta\n"}}));
  const Rows* rows = embeddedRows("test/pack-e.txt");
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(*rows, (Rows{"Baila", "Canta"}));
}

}  // namespace
}  // namespace pelunix::content
