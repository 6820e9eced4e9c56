#pragma once
// Settings of the build: addresses the game opens or posts to. Change them here only.
#include <string_view>

namespace pelunix::config {

inline constexpr std::string_view kStorePage = "https://pelunix.game/store";
inline constexpr std::string_view kOtherGameStorePage = "https://pelunix.game/zorbatine";
inline constexpr std::string_view kWebDocument = "https://pelunix.game/privacy";
inline constexpr std::string_view kFeedbackEndpoint = "https://pelunix.game/feedback";

}  // namespace pelunix::config
