/*
 * Offers a run more time and counts down while the player decides. OnUpdateFrame drives it: it
 * first takes a video's answer from the shared flags, then moves the number and the ring, which
 * both follow m_elapsed. The coin button, a video that succeeded or a countdown at zero ends it.
 * While a video is out m_videoOut holds the countdown, and a failed one lets it go on from where
 * it stood.
 */
#include "challenge/RevivePopUp.h"

#include "core/ui/Kit.h"
#include "engine/input/Events.h"
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillo {

namespace {

/// The seconds at which the number steps down: the first also covers the slide-in.
constexpr std::array CountdownSteps{2.5F, 4.5F, 6.5F};
// The number reaches 0 at 6.5 seconds, so the pop-up closes with the ring about 99 percent full.
constexpr float RingSeconds = 7;
constexpr int CoinTag = 2;

} // namespace

RevivePopUp::RevivePopUp(Callback onResult) : PopUp(std::move(onResult))
{
    host().PostAnalyticsScreen("Revive");
    me_bIsPopUpCanRemove = false;
    // OnUpdateFrame reads the result from flags, so the results must take the polled route.
    routeVideoResults(Route::Polled);

    addPanel(DesignCentre, 776);
    addHeader(864, translate("Revive"), "RushIcon.png");
    buildCountdown();
    buildOffer();
    buildButtons();
}

void RevivePopUp::buildCountdown()
{
    constexpr Vec2 Middle{384, 695};
    constexpr float RingScale = 0.432;
    m_countdownLabel = add(trueTypeLabel(std::to_string(CountdownSteps.size()), {.size = 120}), {.at = Middle, .z = 1});
    add(make<Sprite>(image::Ring), {.at = Middle, .scale = RingScale, .tint = colors::Gray, .z = 1});
    m_ring = add(make<ProgressTimer>(image::Ring), {.at = Middle, .scale = RingScale, .z = 1});
}

void RevivePopUp::buildOffer()
{
    addBand(475, 2.75);
    add(systemLabel(translate("ReviveOption"), {.size = 40, .fit = {520, 70}}), {.at = {384, 512}, .z = 1});

    auto amount = systemLabel(formatText("+%d ", BonusSeconds), {.size = 60});
    auto unit = systemLabel(translate("Second"), {.size = 50, .fit = {380, 80}});
    // Shifts the joint so that the pair is centred on 384. With widths of 100 and 200 the joint is
    // at 334, and the text runs from 234 to 534.
    const Vec2 joint{384 + (amount->getContentSize().width - unit->getContentSize().width) / 2, 442};
    add(amount, {.at = joint, .anchor = edge::Right, .tint = colors::Green, .z = 1});
    add(unit, {.at = joint, .anchor = edge::Left, .tint = colors::Green, .z = 1});
}

void RevivePopUp::buildButtons()
{
    auto* coins = addButton(makeWideButton(reporter(CoinTag, result::Revive)), {.at = {384, 314}, .tag = CoinTag});
    const Vec2 face = faceOf(*coins);
    coins->addCustomChild(trueTypeLabel(std::to_string(RevivePrice), {.size = 50}), {.at = face - Vec2{40, 0}, .z = 2});
    coins->addCustomChild(make<Sprite>(image::Coin), {.at = face + Vec2{40, 0}, .scale = 0.85, .z = 2});

    // The free way on.
    auto* video =
        addButton(makeButton(buttonSize::Wide, method(this, &RevivePopUp::OnWatchVideoButtonPressed), tone::Green),
                  {.at = {384, 196}});
    const Color ink = inkOn(tone::Green);
    video->addCustomChild(systemLabel(translate("WatchVideo"), {.wrap = 230, .fit = {230, 80}, .shadow = NoShadow}),
                          {.at = face + Vec2{35, 0}, .tint = ink, .z = 2});
    video->addCustomChild(make<Sprite>(image::VideoIcon), {.at = {100, face.y}, .scale = 0.75, .tint = ink, .z = 2});
}

void RevivePopUp::OnUpdateFrame(float dt)
{
    if (me_bIsVideoAds && takeFlag(me_bVideoAdsSucceed))
        OnVideoAdsSucceed();
    if (me_bIsVideoAds && takeFlag(me_bVideoAdsFailed))
        OnVideoAdsFailed();

    // Time stands still while a video is out, or the player could lose the offer by watching.
    if (m_videoOut || isLatched())
        return;
    m_elapsed += dt;
    UpdateTimerAndProgress();
}

void RevivePopUp::UpdateTimerAndProgress()
{
    // The ring is not an action, because it has to stand still with the number.
    m_ring->setPercentage(50 * (1 - std::cos(std::numbers::pi_v<float> * m_elapsed / RingSeconds)));

    // Counts the steps still ahead. At 3 seconds 4.5 and 6.5 remain, so the number is 2; a time
    // equal to a step no longer counts it.
    const auto countdown = std::ranges::count_if(CountdownSteps, [this](float step) { return m_elapsed < step; });
    m_countdownLabel->setString(std::to_string(countdown));
    if (countdown == 0)
        closeWith(result::Close);
}

void RevivePopUp::OnWatchVideoButtonPressed()
{
    if (isLatched())
        return;
    m_videoOut = true;
    m_pMenu->setEnabled(false);
    playClickSound();
    postConversion(VideoOffer, "OnNotEnoughZorbix");
    me_IsBack = false;
    host().ShowAdvertisement(AdvertisementType::RewardedVideo);
}

void RevivePopUp::OnVideoAdsSucceed()
{
    // An answer with no video out must not grant a revive.
    if (!endVideo("Success"))
        return;
    logInfo("\n ON SUCCESS\n");
    dispatchEvent(event::UpdateCoins);
    closeWith(result::Video);
}

void RevivePopUp::OnVideoAdsFailed()
{
    endVideo("Failed");
}

bool RevivePopUp::endVideo(const char* outcome)
{
    // The bridge resumes play with every polled answer, which would let the tiles behind the shutter take touches.
    setGameState(eGameState::Paused);
    // Taking the flag clears m_videoOut, so a second answer to one video gets false and the
    // countdown may run again.
    if (!takeFlag(m_videoOut))
        return false;
    postConversion(VideoOffer, outcome);
    m_pMenu->setEnabled(true);
    me_IsBack = true;
    return true;
}

} // namespace quillo
