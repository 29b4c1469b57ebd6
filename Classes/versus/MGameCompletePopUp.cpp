/*
 * Settles a finished match and then shows its result. The constructor changes the coins and the
 * session first and builds the panel afterwards, so the show that follows only displays what is
 * already settled. The show is a chain in which each step starts the next: points tick up, the
 * winner's marks appear, and the pot flows coin by coin to the winner. The last landing enables
 * the menu, so a break anywhere in the chain leaves the buttons asleep. Pot, points and the
 * opponent's details come from the store.
 */
#include "versus/MGameCompletePopUp.h"

#include "board/TimedModes.h"
#include "core/host/ShareScreen.h"
#include "core/ui/Kit.h"
#include "core/ui/PlayerBadge.h"
#include "core/ui/StarBurst.h"
#include "core/ui/SunRays.h"
#include "engine/audio/Audio.h"
#include "progress/SessionManager.h"
#include "versus/CoinBox.h"
#include "versus/MatchState.h"

#include <algorithm>

namespace quillo {

namespace {

constexpr float HeaderY = 864;
constexpr float AvatarY = 600;
// The columns stand 521.5 - 246.5 = 275 apart, so names of this width keep a gap of 25 between
// them.
constexpr float ColumnWidth = 250;
constexpr int HomeTag = 3;

} // namespace

MGameCompletePopUp::MGameCompletePopUp(Callback onResult, bool won) : PopUp(std::move(onResult))
{
    me_bIsPopUpCanRemove = true;
    audio().stopMusic();
    settleMatch(won);

    addPanel(DesignCentre, 776);
    addHeader(HeaderY, translate("Completed"), "MultiPlayerIcon.png");
    m_player = addColumn(246.5, shownName(me_ProfileName), store().getString(key::AvatarImage));
    m_opponent = addColumn(521.5, store().getString(key::OpponentName), opponentAvatarImage());
    // The copy shares its pointers with the winning column, so changes made through m_winner show
    // up there. It must be set before addWinnerMarks(), which takes its x from it.
    m_winner = won ? m_player : m_opponent;
    addWinnerMarks();
    m_pPotBox = add(make<CoinBox>(Size{140, 80}, std::to_string(store().getInt(key::WinAmount)), translate("Win")),
                    {.at = {384, 472}, .z = 1});
    AddTitleBg(300, translate("TimePlayed"));
    addButtons();

    runAction(act::after(0.3, method(this, &MGameCompletePopUp::increaseWinsofPlayerandOppo)));
}

// Runs before any part of the panel exists and so uses only the store and other shared state. A
// loss takes no coins, as the stake was paid when the opponent was found. A win on a fee of 100 is
// posted as "Session_Win_Bet_100".
void MGameCompletePopUp::settleMatch(bool won)
{
    countSession();
    closeSession();
    const std::string outcome = won ? "Session_Win_Bet_" : "Session_Loose_Bet_";
    host().PostAnalyticsEvents("Multiplayer", me_Language, outcome + std::to_string(store().getInt(key::BetEntryFee)),
                               0);
    // The session goes out with the pot, or on its own, in one flush that the statistics document follows.
    if (won)
        addCoinsAndNotify(store().getInt(key::WinAmount));
    else
        flushPayment();
}

MGameCompletePopUp::Column MGameCompletePopUp::addColumn(float x, std::string_view name, std::string_view avatar)
{
    add(systemLabel(name, {.size = 38, .fit = {ColumnWidth, 56}}), {.at = {x, 720}, .z = 1});
    Sprite* ring = add(make<Sprite>("Circle_stroke.png"), {.at = {x, AvatarY}, .scale = 0.9, .z = 1});
    ring->addChild(make<Sprite>(avatar), {.at = centreOf(*ring)});
    return {
        .x = x,
        .tally = add(systemLabel("0", {.size = 44}), {.at = {x, 472}, .z = 1}),
        .coins = add(make<CoinBox>(Size{140, 64}, "0"), {.at = {x, 380}, .z = 1}),
    };
}

void MGameCompletePopUp::addWinnerMarks()
{
    m_pWinnerLabel =
        add(systemLabel(translate("Winner"), {.size = languageIs({"TAMIL"}) ? 32.0F : 52.0F, .fit = {ColumnWidth, 72}}),
            {.at = {m_winner.x, 784}, .opacity = 0, .z = 1});
    m_pRays = add(make<SunRays>(0, false), {.at = {m_winner.x, AvatarY}, .scale = 1});
}

void MGameCompletePopUp::AddTitleBg(float y, std::string_view title)
{
    addBand(y, 0.8);
    add(systemLabel(title, {.size = 30, .fit = {300, 48}}), {.at = {176, y}, .anchor = edge::Left, .z = 1});
    add(systemLabel(getStringForValue(session().getPlayedTime()), {.size = 30}),
        {.at = {592, y}, .anchor = edge::Right, .z = 1});
}

void MGameCompletePopUp::addButtons()
{
    constexpr float Y = 194.5;

    addCloseButton(HeaderY);
    addButton(
        withIcon(makeSquareButton(method(this, &MGameCompletePopUp::OnLeaderboardButtonPressed)), image::ShareIcon),
        {.at = {m_player.x, Y}});
    addButton(withIcon(makeSquareButton(method(this, &MGameCompletePopUp::OnButtonPressed)), "HomeIcon_Big.png"),
              {.at = {m_opponent.x, Y}, .tag = HomeTag});
    // Puts all three buttons to sleep at once; countLandedCoin() wakes them at the end of the
    // show.
    m_pMenu->setEnabled(false);
}

// Close and Home arrive here and both reset the stored count. Share has its own handler and leaves
// it alone.
void MGameCompletePopUp::OnButtonPressed(MenuItem& sender)
{
    store().setInt(key::MultiplayerXpCount, 0);
    if (sender.getTag() == HomeTag)
        closeWith(result::Home); // Without a click.
    else
        PopUp::OnButtonPressed(sender);
}

void MGameCompletePopUp::OnLeaderboardButtonPressed()
{
    host().PostAnalyticsEvents("Multiplayer", "Share", me_Language, 0);
    shareScreenShot(ShareType::Result);
}

// Both tallies tick side by side, and the next step waits for the longer one. With 5 points
// against 3 the last ticks come at 0.14 s and 0.12 s, so the wait is 0.14 s.
void MGameCompletePopUp::increaseWinsofPlayerandOppo()
{
    const float player = tickUp(*m_player.tally, store().getInt(key::PlayerWins));
    const float opponent = tickUp(*m_opponent.tally, store().getInt(key::OpponentWins));
    runAction(act::after(std::max(player, opponent), method(this, &MGameCompletePopUp::fadeInAllLabels)));
}

// Schedules every tick up front, the first at 0.1 s and the others 0.01 s apart. With no points
// nothing is scheduled, the tally keeps its "0" and the result is 0.
float MGameCompletePopUp::tickUp(Label& tally, int points)
{
    float seconds = 0;
    for (int i = 0; i < points; ++i) {
        seconds = 0.1F + 0.01F * i;
        tally.runAction(act::after(seconds, [&tally, i] {
            playEffect("Sound/sfx_selection.mp3");
            tally.setString(std::to_string(i + 1));
        }));
    }
    return seconds;
}

// The rays set the pace: sounds at 0.5 s, growth until 0.95 s, then the coins, whose last landing
// comes at about 0.95 + 1.26 = 2.21 s. The winner's label fades in beside this from 1 s to 2 s.
void MGameCompletePopUp::fadeInAllLabels()
{
    m_pWinnerLabel->runAction(act::sequence({act::delay(1), act::fadeIn(1)}));
    m_pRays->picture().runAction(act::sequence({
        act::after(0.5, method(this, &MGameCompletePopUp::winSounds)),
        act::easeElasticOut(act::scaleTo(0.45, 0.35)),
        act::call(method(this, &MGameCompletePopUp::coinAddingAnimations)),
    }));
    m_pRays->startTurning();
}

void MGameCompletePopUp::winSounds()
{
    // Has to come before playEffect(), or it would silence the winning sound as well.
    stopAllSounds();
    playEffect("Sound/winRatz.mp3");
    addChild(makeStarBurst(50), {.at = m_pRays->getPosition(), .scale = 1});
}

void MGameCompletePopUp::coinAddingAnimations()
{
    m_pPotBox->pourInto(*m_winner.coins, {0, -100}, method(this, &MGameCompletePopUp::countLandedCoin));
}

// Only the display changes here; the pot was paid in settleMatch(). Integer division can leave the
// two figures one short in between: with a pot of 150 and 7 coins landed they show 52 and 97. The
// twentieth landing gives exactly 150 and 0.
void MGameCompletePopUp::countLandedCoin()
{
    constexpr int Stream = CoinBox::CoinsPerStream;

    ++m_iLandedCoins;
    const int pot = store().getInt(key::WinAmount);
    m_winner.coins->setAmount(pot * m_iLandedCoins / Stream);
    m_pPotBox->setAmount(pot * (Stream - m_iLandedCoins) / Stream);
    if (m_iLandedCoins == Stream)
        enableButtons();
}

void MGameCompletePopUp::enableButtons()
{
    m_pMenu->setEnabled(true);
}

} // namespace quillo
