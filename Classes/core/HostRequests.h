#pragma once

// Dealings with the host that several screens have alike.

#include "core/host/InterfaceManager.h"

namespace quillo {

/// The host's rate dialog, with its texts in the current language.
void askForRating(RateAppType kind);

/// What analytics calls a rewarded video.
inline constexpr const char* VideoOffer = "VideoAd";

/// Tells analytics of an offer or an advertisement: `step` is the place where it was taken up, or how it ended.
void postConversion(const std::string& offer, const std::string& step, int value = 0);

/// Notes that a game has been left. The main menu shows an interstitial after every second one. Without a flush.
void countTowardsInterstitial();
void showInterstitialIfDue();

/// Whether the host is online; if not, the player is told so in a toast.
bool requireInternet();

/// Where an answer goes: to the listeners of an event, or into a flag that the screen polls.
enum class Route { Events, Polled };

// Each of these sets the route of one kind of answer and forgets any answer that is still waiting to be polled.
void routeVideoResults(Route route);
void routeOfferResults(Route route);
void routePromotionResults(Route route);

/// Reads a polled flag and clears it.
bool takeFlag(bool& flag);

} // namespace quillo
