#pragma once
// Settings of the build: addresses the game opens or posts to. Change them here only.
#include <string_view>

namespace pelunix::config {

inline constexpr std::string_view kStorePage = "https://pelunix.game/store";
inline constexpr std::string_view kOtherGameStorePage = "https://pelunix.game/zorbatine";
inline constexpr std::string_view kWebDocument = "https://pelunix.game/privacy";
inline constexpr std::string_view kFeedbackEndpoint = "https://pelunix.game/feedback";
// The web form's names for its two fields, e-mail first; the form takes them unnamed.
inline constexpr std::string_view kFeedbackEmailField = "";
inline constexpr std::string_view kFeedbackDescriptionField = "";

}  // namespace pelunix::config
