#pragma once
// Settings of the build: addresses the game opens or posts to. Change them here only.
#include <string_view>

namespace pelunix::config {

inline constexpr std::string_view kStorePage = "https://pelunix.game/store";
// The store page of our other game, Zorbatine, that the menu's panel about it opens; empty,
// the panel never shows (as shipped: the game shows no advertising).
inline constexpr std::string_view kOtherGameStorePage = "";
// The web document of the menu's OpenUrl handler. The Privacy buttons open the game's own
// privacy page, which needs no network.
inline constexpr std::string_view kWebDocument = "https://pelunix.game/privacy";
// Where the feedback form posts. A path posts to the site that serves the game (pelunix-serve
// keeps the reports); a full https:// address posts to that endpoint instead, for a game put
// on a static host.
inline constexpr std::string_view kFeedbackEndpoint = "/feedback";
// The web form's names for its two fields, e-mail first; the form takes them unnamed.
inline constexpr std::string_view kFeedbackEmailField = "";
inline constexpr std::string_view kFeedbackDescriptionField = "";

}  // namespace pelunix::config
