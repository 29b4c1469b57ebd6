/*
 * Hears what the game asks of the ScriptedHost and files a callback for each request that expects
 * a reply, under a later step. step() then runs the callbacks that have come due, tells them
 * whether they succeeded, and they call back into the game through host(). Delays and outcomes
 * come from dice shared with the monkey.
 */
#include "reliability/FickleHost.h"

#include "core/Globals.h"
#include "economy/CoinPackTable.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace quillo {

FickleHost::FickleHost(ScriptedHost& script, Dice& dice) : m_script(script), m_dice(dice)
{
    script.onRequest = [this](const std::string& request) { hear(request); };
    setOnline(true);
}

void FickleHost::step()
{
    ++m_step;
    m_script.requests.clear();
    // An answer leaves the map before it runs, so it can file a new one, which is due two steps on
    // at the earliest and cannot keep this loop going. Online, two in three succeed; offline, all
    // fail, even those asked for while online.
    while (!m_answers.empty() && m_answers.begin()->first <= m_step)
        m_answers.extract(m_answers.begin()).mapped()(m_online && !m_dice.oneIn(3));
}

void FickleHost::setOnline(bool online)
{
    m_online = online;
    m_script.answers["isInternetConnected"] = online;
    m_script.answers["isVideoAdsAvailable"] = online;
    m_script.answers["isPromotionOfferAvailable"] = online && m_dice.oneIn(2);
}

void FickleHost::hear(const std::string& request)
{
    using Game = InterfaceManager;

    if (request == "showInterstitial 5" || request.starts_with("shareScreenShot 4") ||
        request.starts_with("shareScreenShot 6")) {
        owe(&Game::OnVideoAdsSuccess, &Game::OnVideoAdsFailed);
    } else if (request == "shareTwitter") {
        owe(&Game::OnTwitterShareSuccess, &Game::OnTwitterShareFailed);
    } else if (request.starts_with("inappCoin ")) {
        sellCoins(request);
    } else if (request == "inappMiniRoll") {
        owe([](bool paid) {
            const int spins = me_iMiniRollCount;
            if (!paid)
                return host().OnInAppFailed(PurchaseResultCode::MiniRollPurchaseFailed);
            host().OnInAppSuccess(PurchaseResultCode::MiniRollPurchaseSucceed);
            EXPECT_GT(me_iMiniRollCount, spins) << "paid spins were not credited";
        });
    } else if (request == "playServicesLogIn") {
        owe([this](bool done) { done ? setSignedIn(true) : host().OnLogInFailed(); });
    } else if (request == "playServicesLogOut") {
        owe([this](bool done) { done ? setSignedIn(false) : host().OnLogOutFailed(); });
    } else if (request == "showCrossPromotionOffer") {
        owe([](bool taken) { taken ? host().OnPromotionOfferSuccess(30) : host().OnPromotionOfferFailed(); });
    } else if (request == "showOfferWall") {
        owe([](bool taken) { taken ? host().OnOfferSuccess(30) : host().OnOfferFailed(); });
    }
}

void FickleHost::owe(Answer answer)
{
    // With 30 picked the delay is 2 to 30 steps, so a later request may be answered first.
    m_answers.emplace(m_step + m_dice.between(2, m_dice.pick({2, 30, 120, 900})), std::move(answer));
}

void FickleHost::owe(void (InterfaceManager::*success)(), void (InterfaceManager::*failure)())
{
    owe([success, failure](bool succeeded) { (host().*(succeeded ? success : failure))(); });
}

void FickleHost::sellCoins(const std::string& request)
{
    // The coins are the last word: a request ending in " 480" leaves " 480", and stoi skips the
    // space.
    const auto* pack =
        std::ranges::find(CoinPackTable, std::stoi(request.substr(request.rfind(' '))), &CoinPack::coins);
    ASSERT_NE(pack, CoinPackTable.end()) << request;
    owe([pack](bool paid) {
        // Read on delivery, not on request, so coins won or spent in between do not count.
        const int balance = me_iCoinCount;
        if (paid)
            host().OnInAppSuccess(std::string(pack->successCode));
        else
            host().OnInAppFailed(PurchaseResultCode::CoinPurchaseFailed);
        EXPECT_EQ(me_iCoinCount - balance, paid ? pack->coins : 0) << "a purchase is credited once if paid";
    });
}

void FickleHost::setSignedIn(bool signedIn)
{
    // Changed before the call, so a game that asks from within it hears the new state.
    m_script.answers["isPlayServiceLoggedIn"] = signedIn;
    m_script.answers["getProfileName"] = std::string(signedIn ? "Asha" : "");
    signedIn ? host().OnLogInSuccess() : host().OnLogOutSuccess();
}

} // namespace quillo
