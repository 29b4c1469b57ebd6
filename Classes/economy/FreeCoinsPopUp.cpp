/*
 * Builds a hub with two entries that report a result to the owner, the daily bonus and the prize
 * roll, and three offers that are paid here: a video, a page visit and a share. Shared flags,
 * counts and cool-downs decide what can be pressed. An action that repeats each second looks at
 * them again and redraws the countdowns. Paid offers credit the coins first and then queue the
 * fly-up, and the two that can be used up are dimmed.
 */
#include "economy/FreeCoinsPopUp.h"

#include "core/CoolDown.h"
#include "core/Links.h"
#include "core/ui/ButtonFace.h"
#include "core/ui/Kit.h"
#include "core/ui/TicketBadge.h"
#include "engine/app/Director.h"
#include "progress/StatsObserver.h"

namespace quillo {

namespace {

constexpr int LikeReward = 50;
constexpr int TwitterReward = 25;

constexpr int DailyBonusTag = 2;
constexpr int MiniRollTag = 3;

constexpr float HeaderY = 928;
constexpr float VideoY = 542;
constexpr float TipsY = 412.5;
constexpr float LikeY = 283;
constexpr float TwitterY = 152;
// The calls that start and stop a button's scale animation get this same stretch, so a change here
// reaches them too.
constexpr Scale EntryStretch{6.875, 1.243};
constexpr Vec2 IconPlace{-170, -3};
constexpr float CaptionWidth = 230;

/// Every entry is free.
constexpr const ButtonTone& Tone = tone::Green;
const Color Ink = inkOn(Tone);
constexpr LabelStyle Caption{.size = 30, .shadow = NoShadow};

void addCoinsWithCount(Node& face, int coins)
{
    face.addChild(make<Sprite>(image::Coin), {.at = {146, 0}, .scale = 0.62});
    // Anchored at its left edge, so a longer number grows away from the coin.
    face.addChild(trueTypeLabel(std::to_string(coins), {.size = 25, .shadow = NoShadow}),
                  {.at = {176, 0}, .anchor = edge::Left, .tint = Ink});
}

void switchOff(MenuItem& button, Color tint)
{
    button.setEnabled(false);
    button.setColor(tint);
}

} // namespace

FreeCoinsPopUp::FreeCoinsPopUp(Callback onResult) : CoinPopUp(std::move(onResult))
{
    me_bIsPopUpCanRemove = true;
    routeOfferResults(Route::Events);
    host().PostAnalyticsScreen("FreeQuillo");
    // Done before buildOffers(), which dims the share button by this flag. While the offer is open
    // there is nothing to check.
    if (!me_bTwitterShare)
        StatsObserver::CheckTwitterShareAvailability();

    buildFrame();
    buildDailyBonusEntry();
    buildMiniRollEntry();
    buildOffers();

    listenForVideo(method(this, &FreeCoinsPopUp::OnVideoAdsSucceed));
    // There is no failure handler: a failed share just ends the wait, and the offer stays open.
    listenForAnswer(Request::Share, event::TwitterShareSucceed, method(this, &FreeCoinsPopUp::OnTwitterShareSucceed),
                    event::TwitterShareFailed);
    // Starts after the entries are built, because both calls use their buttons and labels. If
    // spins and the bonus come due in the same second, the roll button's animation is started and
    // then stopped again in favour of the bonus button's.
    runAction(act::repeatForever(act::after(1, [this] {
        ShowTimer();
        ShowBonusTimer();
    })));
}

void FreeCoinsPopUp::buildFrame()
{
    addPanel(DesignCentre, 904);
    addHeader(HeaderY, translate("FreeQuillo"), image::FreeCoinsIcon);
    addCloseButton(HeaderY);
    addTipsBox(TipsY);
    setNativeAdCentre({DesignCentre.x, TipsY});
}

void FreeCoinsPopUp::buildDailyBonusEntry()
{
    const auto [button, face] = addEntry(804, reporter(DailyBonusTag, result::DailyBonus));
    m_pDailyBonusButton = button;
    button->setTag(DailyBonusTag);
    m_pWatchIcon = face->addChild(make<Sprite>(image::WatchIcon), {.at = IconPlace, .tint = Ink});
    m_pDailyBonusLabel = face->addChild(systemLabel(translate("DailyBonus"), Caption), {.tint = Ink});
    m_pDailyBonusTimerLabel =
        face->addChild(systemLabel("", Caption), {.at = {80, 0}, .anchor = edge::Left, .tint = Ink});
    // Comes last, as it uses the button, the icon and both labels made above.
    UpdateBonusTimer();
}

void FreeCoinsPopUp::buildMiniRollEntry()
{
    const auto [button, face] = addEntry(673, reporter(MiniRollTag, result::MiniRoll));
    m_pMiniRollButton = button;
    button->setTag(MiniRollTag);
    face->addChild(make<Sprite>(image::WatchIcon), {.at = IconPlace, .tint = Ink});
    m_pMiniRollLabel =
        face->addChild(systemLabel("", {.size = 30, .fit = {320, 72}, .shadow = NoShadow}), {.tint = Ink});
    m_pMiniRollBadge = face->addChild(make<TicketBadge>(1.0F, 0), {.at = {206, 28}});
    // Fills in the caption and the badge, which were made with an empty text and a zero.
    UpdateTimer();
}

void FreeCoinsPopUp::buildOffers()
{
    addOffer(VideoY, "WatchVideoIcon.png", "WatchVideo", VideoReward,
             method(this, &FreeCoinsPopUp::OnWatchVideoButtonPressed));
    m_pFacebookLikeButton = addOffer(LikeY, image::RateIcon, "Facebook", LikeReward,
                                     method(this, &FreeCoinsPopUp::OnFacebookButtonPressed));
    m_pTwitterButton = addOffer(TwitterY, "twitterIcon.png", "ShareTwitter", TwitterReward,
                                method(this, &FreeCoinsPopUp::OnTwitterButtonPressed));
    dimUsedOffers();
}

FreeCoinsPopUp::Entry FreeCoinsPopUp::addEntry(float y, MenuItem::Handler onPressed)
{
    CMenuItemImage* button =
        addButton(getButtonMade(std::move(onPressed), {.face = Tone}), {.at = {DesignCentre.x, y}});
    // The caller gets the button, to switch it on and off, and the face, to put captions and icons
    // on.
    return {button, stretchWithFace(*button, EntryStretch)};
}

CMenuItemImage* FreeCoinsPopUp::addOffer(float y, std::string_view icon, std::string_view captionTag, int coins,
                                         MenuItem::Handler onPressed)
{
    const auto [button, face] = addEntry(y, std::move(onPressed));
    face->addChild(make<Sprite>(icon), {.at = IconPlace, .tint = Ink});
    face->addChild(systemLabel(translate(captionTag),
                               {.size = 30, .wrap = CaptionWidth, .fit = {CaptionWidth, 74}, .shadow = NoShadow}),
                   {.at = {-6, 0}, .tint = Ink});
    addCoinsWithCount(*face, coins);
    return button;
}

void FreeCoinsPopUp::dimUsedOffers()
{
    // The flags are true while an offer is open. This only switches buttons off, so it can be
    // called again after each use, but it does not bring back an offer that has opened since.
    if (!me_bIsFacebookLike)
        switchOff(*m_pFacebookLikeButton, colors::Gray);
    if (!me_bTwitterShare)
        switchOff(*m_pTwitterButton, colors::Gray);
}

void FreeCoinsPopUp::ShowBonusTimer()
{
    // A due bonus has no countdown, and its entry was already set up when the bonus came due or
    // the hub was built.
    if (me_bDailyBonusAvailable)
        return;
    if (BonusCoolDown.isOver()) {
        // The flag and the store change together, and the flush keeps the bonus due if the game
        // ends now.
        me_bDailyBonusAvailable = true;
        store().setBool(key::DailyBonusAvailable, true);
        store().flush();
        // The bonus goes before the prize roll, so the animation moves from one button to the
        // other.
        stopButtonScaleAnimation(*m_pMiniRollButton, EntryStretch);
        doScaleAnimation(*m_pDailyBonusButton, EntryStretch);
    }
    // Runs after both outcomes: it either draws the new time left or turns the entry into a button
    // that can be pressed.
    UpdateBonusTimer();
}

void FreeCoinsPopUp::UpdateBonusTimer()
{
    const bool due = me_bDailyBonusAvailable;
    m_pDailyBonusButton->setEnabled(due);
    m_pWatchIcon->setVisible(!due);
    // A due bonus has the face to itself, up to 400 wide and centred. Otherwise the caption
    // shrinks to 205 and moves left by 28, which leaves room for the countdown that starts at 80.
    m_pDailyBonusLabel->shrinkToFit({due ? 400.0F : 205.0F, 72});
    m_pDailyBonusLabel->setPositionX(due ? 0 : -28);
    m_pDailyBonusTimerLabel->setString(due ? "" : BonusCoolDown.timeLeft());
}

void FreeCoinsPopUp::ShowTimer()
{
    // With spins in hand the caption shows their number and no time, so there is nothing to
    // refresh.
    if (me_iMiniRollCount > 0)
        return;
    StatsObserver::CheckMiniRollAvailability();
    // The count is read again because the check above may have raised it. The button is animated
    // only if the bonus is not already claiming attention.
    if (me_iMiniRollCount > 0 && !me_bDailyBonusAvailable)
        doScaleAnimation(*m_pMiniRollButton, EntryStretch);
    UpdateTimer();
}

void FreeCoinsPopUp::UpdateTimer()
{
    const bool hasSpins = me_iMiniRollCount > 0;
    // With 2 spins the badge reads 2 and the caption ends in " X2". With none the badge hides
    // itself and the caption shows the time to the next roll.
    m_pMiniRollBadge->UpdateTicketCount(me_iMiniRollCount);
    m_pMiniRollLabel->setString(hasSpins ? translate("MiniRoll") + formatText(" X%d", me_iMiniRollCount)
                                         : translate("NextRoll") + MiniRollCoolDown.timeLeft());
    m_pMiniRollLabel->setPositionX(hasSpins ? 20 : 40);
}

void FreeCoinsPopUp::OnButtonPressed(MenuItem& sender)
{
    if (&sender == m_pMiniRollButton)
        stopButtonScaleAnimation(sender, EntryStretch);
    CoinPopUp::OnButtonPressed(sender);
}

void FreeCoinsPopUp::OnWatchVideoButtonPressed()
{
    playClickSound();
    // endWait() sets this back to true when the video's answer comes.
    me_IsBack = false;
    requestVideo("OnFreeZorbix");
}

void FreeCoinsPopUp::OnVideoAdsSucceed()
{
    // The credit does not wait for the fly-up, so closing the pop-up early loses only the picture.
    creditCoins(VideoReward);
    queueFlyUp({DesignCentre.x, VideoY}, VideoReward);
}

void FreeCoinsPopUp::OnFacebookButtonPressed()
{
    playClickSound();
    // Offline the method ends before the flag changes, so the offer is not used up.
    if (!requireInternet())
        return;
    me_bIsFacebookLike = false;
    store().setBool(key::FacebookLikeOpen, false);
    // Paid for opening the page. No answer is awaited, so there is no beginWait() here.
    creditCoins(LikeReward);

    director().openUrl(links::SocialPage);
    dimUsedOffers();
    queueFlyUp({DesignCentre.x, LikeY}, LikeReward);
}

void FreeCoinsPopUp::OnTwitterButtonPressed()
{
    playClickSound();
    beginWait(Request::Share);
    host().ShareOnTwitter();
}

void FreeCoinsPopUp::OnTwitterShareSucceed()
{
    // The flag has to be false before dimUsedOffers() reads it, or the button would stay on. The
    // stored copy keeps the offer used up beyond this pop-up.
    me_bTwitterShare = false;
    store().setBool(key::TwitterShareOpen, false);
    TwitterCoolDown.begin();
    creditCoins(TwitterReward);

    dimUsedOffers();
    queueFlyUp({DesignCentre.x, TwitterY}, TwitterReward);
}

} // namespace quillo
