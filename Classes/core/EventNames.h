/*
 * Names the events that report a changed coin balance and the host's answers, as shared constants
 * so that sender and listener use the same spelling. Each kind of answer has one name for success
 * and one for failure, so a screen that waits for an outcome has to listen for both.
 */
#pragma once

/// The custom events. None has a payload.
namespace quillo::event {

// No amount comes with it, so a listener has to read the balance itself.
inline constexpr const char* UpdateCoins = "UpdateCoins"; ///< The stored balance has changed.

// The host's answers.
inline constexpr const char* PurchaseSucceed = "PurchaseSucceed";
inline constexpr const char* PurchaseFailed = "PurchaseFailed";
// While video results are routed as Polled, the flags in Globals.h are raised in place of these
// two.
inline constexpr const char* VideoAdsSucceed = "VideoAdsSucceed";
inline constexpr const char* VideoAdsFailed = "VideoAdsFailed";
inline constexpr const char* WhatsAppSuccess = "WhatsAppSuccess";
inline constexpr const char* WhatsAppFailed = "WhatsAppFailed";
inline constexpr const char* FBSuccess = "FBSuccess";
inline constexpr const char* FBFailed = "FBFailed";
inline constexpr const char* TwitterShareSucceed = "TwitterShareSucceed";
inline constexpr const char* TwitterShareFailed = "TwitterShareFailed";
inline constexpr const char* PlayServiceLogInSucceed = "PlayServiceLogInSucceed";
inline constexpr const char* PlayServiceLogInFailed = "PlayServiceLogInFailed";
inline constexpr const char* PlayServiceLogOutSucceed = "PlayServiceLogOutSucceed";
inline constexpr const char* PlayServiceLogOutFailed = "PlayServiceLogOutFailed";
inline constexpr const char* DataSyncSucceed = "DataSyncSucceed";
inline constexpr const char* DataSyncFailed = "DataSyncFailed";
inline constexpr const char* OfferSucceed = "OfferSucceed";
inline constexpr const char* OfferFailed = "OfferFailed";
inline constexpr const char* GiftAcceptedSucceed = "GiftAcceptedSucceed";
inline constexpr const char* GiftAcceptedFailed = "GiftAcceptedFailed";

} // namespace quillo::event
