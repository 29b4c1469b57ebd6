#pragma once

/// The addresses that the game hands to the desktop's opener.
namespace quillo::links {

inline constexpr const char* ContactMail = "mailto:quillo@example.org";
inline constexpr const char* PrivacyPolicy = "https://example.org/quillo/privacy";
inline constexpr const char* SocialPage = "https://example.org/quillo/social";

} // namespace quillo::links
