/*
 * Plays the matching stage of the bet popup as a chain of timed actions. Two frames grow out from
 * the middle, then a reel searches in the opponent's ring and calls back with one of two outcomes.
 * A found opponent costs the stake, parts the frames, fades in names and stakes and pours both
 * stakes into the pot before a result is reported. A failed search clears the stored fee and
 * closes the popup after a pause. The fee, the pot and the opponent's name are read from the
 * store.
 */
#include "core/ui/Kit.h"
#include "core/ui/PlayerBadge.h"
#include "versus/BetSelectionPopup.h"
#include "versus/CoinBox.h"
#include "versus/MatchState.h"
#include "versus/PlayerMatchLayer.h"

#include <algorithm>

namespace quillo {

namespace {

// Halfway between the two frames, (670 + 278) / 2 = 474, so both travel the same distance from the
// pot.
constexpr Vec2 Middle{384, 474};
constexpr Vec2 PlayerFrameAt{384, 670};
constexpr Vec2 OpponentFrameAt{384, 278};
constexpr float OpeningSeconds = 0.5;
// Frames, reel and the timer for the next step share this, so names and stakes fade in only once
// the frames stand still.
constexpr float PartingSeconds = 0.8;
constexpr Vec2 Aside{112.5, 0}; ///< How far each frame gives way to its stake.
constexpr int AvatarTag = 1;
constexpr int PlaceholderAvatar = 11;

} // namespace

void BetSelectionPopup::loadPlayerMatchingPopUp()
{
    constexpr float HeaderY = 864;
    constexpr Vec2 BelowName{0, 30};

    addPanel(DesignCentre, 776);
    addHeader(HeaderY, translate("Multiplayer"), "MultiPlayerIcon.png");
    m_pCloseButton = addCloseButton(HeaderY);
    m_pCloseButton->setVisible(false);

    AddDividerAndAnimation();
    m_pPotBox = add(make<CoinBox>(Size{150, 70}, "00"), {.at = Middle});
    m_pPotBox->hideAmount();

    // Each stake is laid out on the side its frame will leave. The player's stands at x 384 +
    // 112.5 = 496.5, while the frame later moves to 271.5; the opponent's side mirrors this.
    m_player =
        addContender(store().getString(key::AvatarImage), shownName(me_ProfileName), PlayerFrameAt + Aside - BelowName);
    m_opponent = addContender(avatarImage(PlaceholderAvatar), "", OpponentFrameAt - Aside - BelowName);
    MoveOutPhotoFrames();
}

void BetSelectionPopup::AddDividerAndAnimation()
{
    add(make<Sprite>("Screen_Divider.png"), {.at = Middle, .scale = 0})->runAction(act::scaleTo(OpeningSeconds, 1));
}

// Name and stake are created in their final places at opacity 0, so later steps only have to fade
// them. The fee must be in the store by now. The name's z of 4 keeps it above the flying coins,
// which CoinBox puts at 3, and the stake at 2 lies below them.
BetSelectionPopup::Contender BetSelectionPopup::addContender(std::string_view avatar, std::string_view name,
                                                             Vec2 stakeAt)
{
    Sprite* frame = add(make<Sprite>("Circle_stroke.png"), {.at = Middle, .scale = 0});
    frame->addChild(make<Sprite>(avatar), {.at = centreOf(*frame), .tag = AvatarTag});
    const std::string fee = std::to_string(store().getInt(key::BetEntryFee));
    return {
        .frame = frame,
        .name =
            add(systemLabel(name, {.size = 35, .fit = {230, 56}}), {.at = stakeAt + Vec2{0, 68}, .opacity = 0, .z = 4}),
        .stake = add(make<CoinBox>(Size{140, 64}, fee), {.at = stakeAt, .opacity = 0, .z = 2}),
    };
}

void BetSelectionPopup::MoveOutPhotoFrames()
{
    const auto growTo = [this](Vec2 point) {
        return act::spawn({act::scaleTo(OpeningSeconds, 1), act::moveTo(OpeningSeconds, toLocal(point))});
    };
    m_player.frame->runAction(growTo(PlayerFrameAt));
    // Both frames take the same time, so one callback, on the opponent's, is enough to start the
    // search when both have arrived.
    m_opponent.frame->runAction(
        act::sequence({growTo(OpponentFrameAt), act::call(method(this, &BetSelectionPopup::AddOpponentMatchLayer))}));
}

void BetSelectionPopup::AddOpponentMatchLayer()
{
    // A popup latched during the opening gets no reel, and m_pReelWindow stays null, which
    // onClosing() allows for.
    if (isLatched())
        return;
    m_opponent.frame->getChildByTag(AvatarTag)->setVisible(false);
    m_pReelWindow = add(make<PlayerMatchLayer>(method(this, &BetSelectionPopup::playerMatchDone),
                                               method(this, &BetSelectionPopup::playerNotAvailable)),
                        {.at = OpponentFrameAt - PlayerMatchLayer::RingCentre, .z = 1});
}

void BetSelectionPopup::onClosing()
{
    StakeListPopUp::onClosing();
    if (m_pReelWindow)
        m_pReelWindow->abandonSearch();
}

// The stake is taken at this moment. The result popup only adds the pot on a win and takes nothing
// on a loss.
void BetSelectionPopup::playerMatchDone()
{
    m_bOpponentFound = true;
    moveFramesToActualPosition();
    addCoinsAndNotify(-store().getInt(key::BetEntryFee));
}

void BetSelectionPopup::moveFramesToActualPosition()
{
    m_pPotBox->makeRoomForAmount();
    m_player.frame->runAction(act::moveBy(PartingSeconds, -Aside));
    m_opponent.frame->runAction(act::moveBy(PartingSeconds, Aside));
    MoveLayer();
    runAction(act::after(PartingSeconds, method(this, &BetSelectionPopup::fadeInAnimation)));
}

// The reel is not a child of the opponent's frame, so it needs the same move over the same time to
// stay inside the ring.
void BetSelectionPopup::MoveLayer()
{
    logInfo("\n Moving Layer\n");
    m_pReelWindow->runAction(act::moveBy(PartingSeconds, Aside));
}

void BetSelectionPopup::fadeInAnimation()
{
    constexpr float Seconds = 1;

    // The reel picks the name when it comes to rest, a few frames after it has reported.
    m_opponent.name->setString(store().getString(key::OpponentName));
    for (const Contender& contender : {m_player, m_opponent}) {
        contender.name->runAction(act::fadeIn(Seconds));
        contender.stake->runAction(act::fadeIn(Seconds));
    }
    m_pPotBox->fadeInAmount(Seconds);
    // The delays add up: the coins start after 1 s and the report follows after 1 + 2 = 3 s. The
    // last coin lands at about 1 + 1.26 s, so a longer stream needs a longer wait here.
    runAction(act::sequence({
        act::after(Seconds, method(this, &BetSelectionPopup::coinAddingAnimations)),
        act::after(2, method(this, &BetSelectionPopup::playerMatchDoneNavigateToGamePlay)),
    }));
}

void BetSelectionPopup::coinAddingAnimations()
{
    constexpr Vec2 Bend{150, 0};
    m_opponent.stake->pourInto(*m_pPotBox, -Bend, method(this, &BetSelectionPopup::countLandedCoin));
    m_player.stake->pourInto(*m_pPotBox, Bend, method(this, &BetSelectionPopup::countLandedCoin));
}

// Both streams land here, so the count runs to 40. With a fee of 100 and a pot of 200, ten
// landings show 100 * 10 / 20 = 50 on each stake and 200 * 10 / 40 = 50 in the pot.
void BetSelectionPopup::countLandedCoin()
{
    constexpr int Stream = CoinBox::CoinsPerStream;

    ++m_iLandedCoins;
    // The stakes are empty after 20 landings, about when the last coins have set off; max() keeps
    // them at 0 for the other 20.
    const int stakeLeft = store().getInt(key::BetEntryFee) * std::max(Stream - m_iLandedCoins, 0) / Stream;
    m_player.stake->setAmount(stakeLeft);
    m_opponent.stake->setAmount(stakeLeft);
    m_pPotBox->setAmount(store().getInt(key::WinAmount) * m_iLandedCoins / (2 * Stream));
}

void BetSelectionPopup::playerMatchDoneNavigateToGamePlay()
{
    report(result::None);
}

void BetSelectionPopup::playerNotAvailable()
{
    logInfo("\nPLAYER NOT Available\n");
    // No stake has been taken on this path, so the stored fee is cleared to match.
    store().setInt(key::BetEntryFee, 0);
    store().flush();
    m_pCloseButton->setVisible(true);
    // The close button only lets the player leave sooner, as the popup closes by itself.
    runAction(act::after(3, method(this, &BetSelectionPopup::playerMatchnotDoneNavigateMenu)));
}

void BetSelectionPopup::playerMatchnotDoneNavigateMenu()
{
    closeWith(result::Close);
}

} // namespace quillo
