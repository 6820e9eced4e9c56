// Texts built from pieces: templates filled in one pass, a player's name isolated inside a
// right-to-left language only, and the lists and tables the added languages are read from.
#include "core/text_template.h"

#include <gtest/gtest.h>

#include "content/catalogue.h"
#include "content/ui_texts.h"
#include "couples/couples_game.h"

namespace pelunix {
namespace {

const std::string kFsi = "\u2068", kPdi = "\u2069";

TEST(TextTemplate, FillsEveryMarkOnceAndIsolatesTypedPiecesOnlyRightToLeft) {
  struct Case {
    const char* pattern;
    std::optional<Language> lang;
    std::string want;
  };
  const Case cases[] = {
      {"{n}. Tur", Language::Turkish, "3. Tur"},
      {"Round {n} of {n}", Language::English, "Round 3 of 3"},
      {"{name} +{n}", Language::English, "Anna {n} +3"},  // a piece is never read for marks
      {"{name} +{n}", Language::Arabic, kFsi + "Anna {n}" + kPdi + " +3"},
      {"{name} +{n}", std::nullopt, "Anna {n} +3"},
      {"{unknown} {n", Language::German, "{unknown} {n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(fillTemplate(c.pattern, {{"{n}", "3"}, {"{name}", "Anna {n}", true}}, c.lang),
              c.want);
  }
  for (Language l : kLanguages)
    EXPECT_EQ(typedPiece("Leo", l), l == Language::Arabic ? kFsi + "Leo" + kPdi : "Leo");
}

TEST(CouplesFrames, AFrameMayReorderTheNamesAndArabicIsolatesThem) {
  // A truth for the man about the woman, set as an Arabic writer might: the Latin names keep
  // their own direction inside the Arabic text.
  EXPECT_EQ(couplesPrompt("{man}، {row} {woman}؟", "Leo", "ماذا تحب في", "Ana", Language::Arabic),
            kFsi + "Leo" + kPdi + "، ماذا تحب في " + kFsi + "Ana" + kPdi + "؟");
  EXPECT_EQ(
      couplesPrompt("{woman}さん、{man}さんと{row}", "Leo", "踊って", "Ana", Language::Japanese),
      "Anaさん、Leoさんと踊って");
  // The first eight keep the frames the game has always made.
  for (Language l :
       {Language::Spanish, Language::English, Language::Portuguese, Language::French,
        Language::Italian, Language::Indonesian, Language::Russian, Language::German}) {
    SCOPED_TRACE(std::string(languageCode(l)));
    EXPECT_EQ(couplesTruth("Leo", "what do you like about", "Ana", l),
              "Leo, ¿what do you like about Ana?");
    EXPECT_EQ(couplesDare("Ana", "dance with", "Leo", l), "Ana dance with Leo");
  }
}

TEST(RoundLabel, TheFirstEightSayTheirRoundWordThenTheNumber) {
  EXPECT_EQ(content::roundLabel(Language::English, "3/10"), "Round 3/10");
  EXPECT_EQ(content::roundLabel(Language::Russian, "4"), "Раунд 4");
  EXPECT_EQ(content::extraRoundsText(Language::Spanish, 5), "+5 Ronda ");
}

TEST(Catalogue, TheAddedLanguagesHaveTheirOwnListAndTableNames) {
  using content::PromptKind;
  struct Case {
    Language lang;
    const char* dareList;      // Spicy
    const char* truthList;     // Soft
    const char* couplesTruth;  // Atrevidos
    const char* couplesDare;   // Normales
  };
  const Case cases[] = {
      {Language::Turkish, "retosTurcoPicantes", "verdadesTurcoSuave", "verdadesTurcoS",
       "retosTurcoD"},
      {Language::Polish, "retosPolacoPicantes", "verdadesPolacoSuave", "verdadesPolacoS",
       "retosPolacoD"},
      {Language::Japanese, "retosJaponesPicantes", "verdadesJaponesSuave", "verdadesJaponesS",
       "retosJaponesD"},
      {Language::Arabic, "retosArabePicantes", "verdadesArabeSuave", "verdadesArabeS",
       "retosArabeD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dareList);
    EXPECT_EQ(content::catalogueListName(PromptKind::Dare, GameMode::Picantes, c.lang), c.dareList);
    EXPECT_EQ(content::catalogueListName(PromptKind::Truth, GameMode::Suaves, c.lang), c.truthList);
    EXPECT_EQ(content::couplesTableName(PromptKind::Truth, CouplesMode::Atrevidos, c.lang),
              c.couplesTruth);
    EXPECT_EQ(content::couplesTableName(PromptKind::Dare, CouplesMode::Normales, c.lang),
              c.couplesDare);
    EXPECT_FALSE(hasPresets(c.lang));
  }
}

}  // namespace
}  // namespace pelunix
