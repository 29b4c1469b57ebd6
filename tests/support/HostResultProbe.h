/*
 * Runs one host result at a time and turns what it did into a line of text that a test can
 * compare. The constructor puts up a scene that listens for the host's events. effectsOf() then
 * sets a known state, runs the result, and collects what changed from the events, the game state,
 * the global flags and the coins.
 */
#pragma once

#include "core/GameManager.h"
#include "core/Globals.h"
#include "core/host/InterfaceManager.h"
#include "engine/app/Director.h"
#include "engine/app/Engine.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace quillo {

/// An empty scene that sees all that a host result can do.
class HostResultProbe {
public:
    explicit HostResultProbe(const std::string& dataFolder) : m_engine(m_platform, {QUILLO_ASSET_DIR, dataFolder})
    {
        const auto scene = engine::Ref<engine::Scene>::create();
        // An event that is missing from this list goes unnoticed. The listeners may keep the bare
        // pointers, since string literals last as long as the program.
        for (const char* name : {"PurchaseSucceed",
                                 "PurchaseFailed",
                                 "VideoAdsSucceed",
                                 "VideoAdsFailed",
                                 "WhatsAppSuccess",
                                 "WhatsAppFailed",
                                 "FBSuccess",
                                 "FBFailed",
                                 "TwitterShareSucceed",
                                 "TwitterShareFailed",
                                 "PlayServiceLogInSucceed",
                                 "PlayServiceLogInFailed",
                                 "PlayServiceLogOutSucceed",
                                 "PlayServiceLogOutFailed",
                                 "DataSyncSucceed",
                                 "DataSyncFailed",
                                 "OfferSucceed",
                                 "OfferFailed",
                                 "GiftAcceptedSucceed",
                                 "GiftAcceptedFailed"})
            scene->listen(name, [this, name] { noteEvent(name); });
        engine::director().replaceScene(scene);
        m_engine.step();
    }

    /// Runs `result` on a paused game, and names what it did: the events with what their listeners could read, a return
    /// to play, the flags raised, and the earned coins if they changed.
    std::string effectsOf(const std::function<void()>& result)
    {
        // A value that no payment should give, so that a result which sets the coins to 0 still
        // shows up as "coins=0".
        constexpr int Untouched = -1;
        m_effects.clear();
        // Cleared because noteEvent() would otherwise attach the code of an earlier result to this
        // one's events.
        host().m_strPurchaseResult.clear();
        host().m_iEarnedCoins = Untouched;
        // Paused first, so that finding the game in play afterwards can only be the work of the
        // result.
        GameManager::getInstance()->SetGameState(eGameState::Paused);

        result();

        if (GameManager::getInstance()->getGameState() == eGameState::Playing)
            note("playing");
        for (const auto& [flag, name] : PolledFlags) {
            // Reads the flag and lowers it in one go, so that it is not reported again by the next
            // call.
            if (std::exchange(*flag, false))
                note(name);
        }
        if (host().m_iEarnedCoins != Untouched)
            note("coins=" + std::to_string(host().m_iEarnedCoins));
        // The order is fixed: events as they came, then "playing", then flags in the order of the
        // table, then coins. A result with one of each could read "VideoAdsSucceed playing
        // videoSucceeded coins=5". One without any effect gives an empty string.
        return m_effects;
    }

private:
    // Flags that a result raises in globals instead of sending an event. One that is not in this
    // table is neither reported nor lowered.
    static constexpr std::pair<bool*, const char*> PolledFlags[] = {
        {&me_bVideoAdsSucceed, "videoSucceeded"},
        {&me_bVideoAdsFailed, "videoFailed"},
        {&me_bIsPromotionOfferEarn, "promotion"},
        {&me_bPromotionOfferEarnSucceed, "promotionSucceeded"},
        {&me_bPromotionOfferEarnFailed, "promotionFailed"},
        {&me_bOfferEarnSucceed, "offerSucceeded"},
        {&me_bOfferEarnFailed, "offerFailed"},
        {&me_bDownloadCompleted, "downloaded"},
        {&me_bDownloadError, "downloadFailed"},
    };

    void note(const std::string& effect) { m_effects += (m_effects.empty() ? "" : " ") + effect; }

    // Looks at the code while the event is being delivered, as a real listener would. If the
    // result sets the code only after sending the event, the bare name is noted.
    void noteEvent(const std::string& name)
    {
        const std::string& code = host().m_strPurchaseResult;
        note(code.empty() ? name : name + "(" + code + ")");
    }

    // Declared before the engine, which is built on it: members are made in this order and
    // destroyed in reverse, so the platform outlasts the engine.
    engine::HeadlessPlatform m_platform;
    engine::Engine m_engine;
    std::string m_effects;
};

} // namespace quillo
