#include "screens/reward_parts.h"

#include <string>

#include "content/catalogue.h"
#include "platform/engine.h"
#include "rewards/rewards.h"
#include "screens/layout.h"

namespace pelunix {

namespace {
using namespace layout;

std::string indexed(const std::string& field, size_t i) {
  return field + "[" + std::to_string(i) + "]";
}

// The rewards of one pool ("Divertido") in the language, or in English when that file
// is missing.
const content::Rows* rewardRows(const std::string& pool, Language lang) {
  const auto path = [&](Language l) {
    return "rewards/" + pool + "." + std::string(languageCode(l)) + ".txt";
  };
  // The fallback is decided per pool: if only the Locos file lacks the language, Locos turns
  // English and the other pools keep theirs. The result is null when the English file is missing
  // too.
  if (const auto* rows = content::embeddedRows(path(lang))) return rows;
  return content::embeddedRows(path(Language::English));
}
}  // namespace

void buildWinnerReward(Scene& s, ScreenObject& endPanel) {
  auto& line = group(s, "RewardWnier", &endPanel, {0, 560, 960, 80}, "reward");
  auto& reward = s.add<RewardWnier>(line);
  const Language lang = screenLanguage(s);
  // Each entry ties a pool's file name to the field name used for its objects and to the
  // component's own vector, which the loop fills in place.
  const struct {
    const char* pool;
    const char* field;
    std::vector<ScreenObject*>* texts;
  } pools[] = {
      {"Divertido", "textDivertido", &reward.textDivertido},
      {"Atrevido", "textAtrevido", &reward.textAtrevido},
      {"Locos", "textLocos", &reward.textLocos},
      {"Suaves", "textSuaves", &reward.textSuaves},
      {"Picantes", "textPicantes", &reward.textPicantes},
      {"Caliente", "textCaliente", &reward.textCaliente},
      {"Sexuales", "textSexuales", &reward.textSexuales},
  };
  for (const auto& p : pools) {
    const content::Rows* rows = rewardRows(p.pool, lang);
    // A pool with no file in either language keeps an empty vector, and the remaining pools are
    // still built.
    if (!rows) continue;
    for (const std::string& row : *rows) {
      // A blank row is no prize: it gets no element.
      if (row.empty()) continue;
      // The index is the number of texts kept so far, not the row number, so names match vector
      // positions: rows "A", blank, "B" give [0] and [1].
      auto& t = text(s, indexed(std::string("RewardWnier.") + p.field, p.texts->size()), &line, row,
                     {0, 0, 960, 80}, "text prize");
      t.setActive(false);
      p.texts->push_back(&t);
    }
  }
}

void buildRoundRewards(Scene& s, ScreenObject& startGroup) {
  // Between the top corners' Share and Feedback, clear of both.
  auto& badge = group(s, "RoundRewards", &startGroup, {0, 770, 440, 150}, "rounds");
  auto& rounds = s.add<RoundRewards>(badge);
  localized(s, "RoundRewards.caption", &badge, "rounds.caption", {0, 45, 440, 50}, "text caption");
  auto& icon = picture(s, "RoundRewards.wifiIco", &badge, "gift-0", {-190, -30, 80, 80});
  auto& gift = s.add<Gift>(icon);
  gift.changeImage = {"gift-0", "gift-1", "gift-2"};
  rounds.wifiIco = &icon;
  rounds.RondaText =
      &*text(s, "RoundRewards.RondaText", &badge, "0 / 300", {40, -30, 360, 90}, "text rounds")
            .label;
}

void buildModeHints(Scene& s, ScreenObject& modeList) {
  // Beside the way back to the menu, never under it.
  auto& hints = group(s, "AniTxt", &modeList, {100, 737, 780, 42}, "hints");
  auto& cycle = s.add<AniTxt>(hints);
  constexpr const char* kHints[] = {"modes.hint.adults", "modes.hint.mix", "modes.hint.own"};
  for (size_t i = 0; i < std::size(kHints); ++i) {
    auto& t = localized(s, indexed("AniTxt.Texts", i), &hints, kHints[i], {0, 0, 780, 42},
                        "text hint small");
    // The first hint shows until the cycle moves on.
    t.setActive(i == 0);
    // Added in kHints order, so Texts[0] is the hint already showing.
    cycle.Texts.push_back(&t);
  }
}

}  // namespace pelunix
