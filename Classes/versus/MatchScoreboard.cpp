/*
 * Shows the standing of a match from the values in the store. The constructor rebuilds bars,
 * names, levels and crosses from what is stored, so a new scene takes up where the last one ended.
 * The two show methods animate a change that the caller must already have stored; they never write
 * to the store themselves.
 */
#include "versus/MatchScoreboard.h"

#include "core/ui/CoinFlyUp.h"
#include "core/ui/Kit.h"
#include "core/ui/PlayerBadge.h"
#include "engine/scene/ProgressTimer.h"

namespace quillo {

namespace {

constexpr float PanelY = 838;
constexpr float CrossScale = 0.7;

float columnOf(Side side)
{
    return side == Side::Player ? 70 : DesignSize.width - 70;
}

int timeOutsOf(Side side)
{
    return store().getInt(side == Side::Player ? key::PlayerTimeOuts : key::OpponentTimeOuts);
}

} // namespace

MatchScoreboard::MatchScoreboard()
{
    addBars();
    addPanel(Side::Player, store().getString(key::AvatarImage), shownName(me_ProfileName), me_iLevelNumber);
    addPanel(Side::Opponent, opponentAvatarImage(), store().getString(key::OpponentName), opponentLevel());
}

// Both bars lie in the same place and fill from opposite ends, the player's from the left and the
// opponent's from the right. While their lengths add up to 100 they meet without a gap: 60 and 40
// meet at 60 percent from the left.
void MatchScoreboard::addBars()
{
    const Vec2 middle = fromTop(DesignCentre.x, 866);
    const auto addBar = [&](Color tint, float growsFrom, const char* lengthKey) {
        ProgressTimer* bar = addChild(make<ProgressTimer>("ProgressFill_Bar.png", ProgressTimer::Type::Bar),
                                      {.at = middle, .scale = upright({0.96, 0.75}), .tint = tint});
        bar->setMidpoint(growsFrom);
        bar->setPercentage(store().getFloat(lengthKey));
        return bar;
    };
    addChild(makePanel(colors::White), {.at = middle, .scale = upright({8.95, 0.65})});
    m_pPlayerBar = addBar(colors::Green, 0, key::PlayerBar);
    m_pOpponentBar = addBar(colors::Red, 1, key::OpponentBar);
}

void MatchScoreboard::addPanel(Side side, std::string_view avatar, std::string_view name, int level)
{
    Sprite* panel =
        addChild(make<Sprite>(image::AvatarPlate), {.at = fromTop(columnOf(side), PanelY), .scale = upright()});
    panel->addChild(make<Sprite>(avatar), {.at = centreOf(*panel), .scale = 0.54});
    addLevelStar(*panel, level);
    (side == Side::Player ? m_pPlayerName : m_pOpponentName) = addChild(
        systemLabel(name, {.size = 20, .fit = {120, 0}}), {.at = fromTop(columnOf(side), 771), .scale = upright()});

    // Puts back the crosses from earlier puzzles, without animation.
    for (int index = 0; index < timeOutsOf(side); ++index)
        addCross(side, index);
}

// The first two crosses stand evenly about the column, at -21.75 and +21.75, and each further one
// is 43.5 to the right. For the player that gives x 48.25 and 91.75.
Sprite* MatchScoreboard::addCross(Side side, int index)
{
    constexpr float Pitch = 43.5;
    return addChild(make<Sprite>("cross.png"),
                    {.at = fromTop(columnOf(side) + Pitch * (index - 0.5F), 735), .scale = upright(CrossScale)});
}

// Both bars are moved, whoever scored, since one side's gain shortens the other's bar.
void MatchScoreboard::showPoint(Side scorer)
{
    scalePlayerAndopponent(store().getFloat(key::PlayerBar), *m_pPlayerBar);
    scalePlayerAndopponent(store().getFloat(key::OpponentBar), *m_pOpponentBar);
    playEffect("Sound/beep_oppo.mp3");
    doCountAddUpAnimation(*this, fromTop(columnOf(scorer), PanelY), 1, "",
                          scorer == Side::Player ? m_pPlayerName : m_pOpponentName);
}

void MatchScoreboard::scalePlayerAndopponent(float target, ProgressTimer& bar)
{
    bar.runAction(act::easeSineInOut(act::progressTo(1, target)));
}

void MatchScoreboard::showTimeOut(Side side)
{
    // Crosses count from 0, so the second stored time-out draws the cross at index 1. The count
    // must be raised before this call; at 0 the index would be -1.
    Sprite* cross = addCross(side, timeOutsOf(side) - 1);
    // Starts oversized and shrinks to the size of the other crosses, which gives the look of a
    // stamp.
    cross->setScale(upright(5));
    cross->runAction(act::easeSineInOut(act::scaleTo(0.5, upright(CrossScale))));
    playEffect(sound::WrongAnswer);
}

} // namespace quillo
