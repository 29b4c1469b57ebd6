/*
 * Gives each shared picture's file path one name, so a renamed file is changed here alone. The
 * constants are plain pointers to literals, handed to Sprite and button makers as they stand.
 */
#pragma once

/// The pictures that more than one screen uses.
namespace quillo::image {

// Scales given to makePanel() are multiples of this picture's side, so 12 makes a strip 768 wide.
// SquareSide in Panels.h repeats the 64 and must change with the picture, or StripCurtain's strips
// no longer meet.
inline constexpr const char* Square = "particle.png"; ///< Plain white, 64 x 64: tinted and stretched into panels.
inline constexpr const char* Shade = "shadow.png";
inline constexpr const char* Coin = "Zorbix.png";
inline constexpr const char* CoinPlate = "Coins_Back.png";
inline constexpr const char* Title = "TitleQuillo.png";
inline constexpr const char* Close = "Close_N.png";
inline constexpr const char* Plus = "PlusButton_N.png";
inline constexpr const char* LevelStar = "Level_star.png";
inline constexpr const char* AvatarPlate = "ProfileBg.png";
inline constexpr const char* RoundAvatarPlate = "ProfileBg1.png";
// PlayerBadge draws it twice at one place, plain as the track and through a ProgressTimer as the
// part filled, so one picture serves both.
inline constexpr const char* SmallRing = "SmallHollowCircle.png";
inline constexpr const char* Ring = "HollowCircle.png";
inline constexpr const char* Badge = "circle.png";
inline constexpr const char* PopUpBar = "PopupbgTop.png";
inline constexpr const char* PopUpPanel = "Popupbg.png";
inline constexpr const char* Ribbon = "PrizeRibbon.png";

inline constexpr const char* CreditsIcon = "Credits.png";
inline constexpr const char* FreeCoinsIcon = "FreeCoinsIcon1.png";
inline constexpr const char* GameServiceIcon = "PlayStore.png";
inline constexpr const char* LanguageIcon = "LanguageIcon.png";
inline constexpr const char* LeaderboardIcon = "Leaderboard_Icon.png";
inline constexpr const char* PlayIcon = "PlayIcon.png";
inline constexpr const char* RateIcon = "RateIcon.png";
inline constexpr const char* SettingsIcon = "SettingIcon.png";
inline constexpr const char* ShareIcon = "Share_Icon.png";
inline constexpr const char* SkipIcon = "SkipIcon.png";
inline constexpr const char* VideoIcon = "Watch_video-new.png";
inline constexpr const char* WatchIcon = "WatchIcon.png";
inline constexpr const char* WhatsAppIcon = "whatsapp.png";

} // namespace quillo::image
