/*
 * Lays out the results on the panel from top to bottom: scores, earnings, times, a tip and a row
 * of buttons. The figures come from m_run, so it must be filled before these methods run. Two
 * pieces are kept for later, the coin label and the earn button, because a watched video changes
 * the one and hides the other.
 */
#include "board/TimedModes.h"
#include "challenge/RGameCompletePopUp.h"
#include "core/ui/Kit.h"

namespace quillo {

void RGameCompletePopUp::buildScores()
{
    constexpr float ScoreY = 749.5;
    // The columns stand at 246.5 and 521.5, 137.5 to either side of the middle at 384, where the
    // notice of a new best goes.
    const auto addColumn = [this](float x, std::string_view tag, int value) {
        add(systemLabel(translate(tag), {.size = 25, .fit = {240, 40}}), {.at = {x, 804}, .z = 1});
        add(systemLabel(std::to_string(value), {.size = 65, .fit = {130, 0}}), {.at = {x, ScoreY}, .z = 1});
    };
    AddTitleBg(850, translate("Score"));
    addColumn(246.5, "Current", m_run.score);
    addColumn(521.5, "Best", m_run.best);

    if (m_run.isNewBest()) {
        doAlertAnimation(*add(systemLabel(translate("NewHighScore"), {.size = 25, .wrap = 140, .fit = {140, 90}}),
                              {.at = {384, ScoreY}, .z = 1}));
    }
}

void RGameCompletePopUp::buildEarnings()
{
    constexpr float EarningsY = 670;
    constexpr LabelStyle Style{.size = 35};
    // Anchored at its right edge, so a sum that grows from +90 to +270 spreads to the left, away
    // from the coin.
    m_coinsLabel = add(systemLabel(formatText("+%d", m_run.coins), Style),
                       {.at = {309.5, EarningsY}, .anchor = edge::Right, .z = 1});
    add(make<Sprite>(image::Coin), {.at = {352, EarningsY}, .anchor = edge::Right, .scale = 0.5, .z = 1});
    add(systemLabel(formatText("+%d XP", m_run.experience), Style),
        {.at = {416, EarningsY}, .anchor = edge::Left, .z = 1});
}

void RGameCompletePopUp::buildTimes()
{
    AddTitleBg(610, translate("SessionTime"));
    add(systemLabel(getStringForValue(m_run.seconds), {.size = 70}), {.at = {384, 530}, .z = 1});

    // With a score of 0 no puzzle was solved and the stored times still hold their starting
    // values, so dashes are shown. Otherwise 75 seconds read 01:15.
    const auto puzzleTime = [this](int seconds) { return m_run.score > 0 ? getStringForValue(seconds) : "- - - - -"; };
    AddDataBgWithValue(442, translate("ShortestTime") + " ", ": " + puzzleTime(m_run.shortestPuzzle));
    AddDataBgWithValue(362, translate("LongestTime") + " ", ": " + puzzleTime(m_run.longestPuzzle));
}

void RGameCompletePopUp::buildTip()
{
    constexpr Vec2 Middle{384, 257.5};
    // The tip box and the native advertisement share this centre.
    addTipsBox(Middle.y);
    setNativeAdCentre(Middle);
}

void RGameCompletePopUp::AddTitleBg(float y, std::string_view text)
{
    addBand(y, 0.75);
    add(systemLabel(text, {.fit = {520, 48}}), {.at = {384, y}, .z = 1});
}

void RGameCompletePopUp::AddDataBgWithValue(float y, const std::string& text, const std::string& value)
{
    // The text ends and the value starts at this point, so the colons of the two rows line up.
    const Vec2 joint{432, y};
    addBand(y, 1);
    add(systemLabel(text, {.fit = {305, 60}}), {.at = joint, .anchor = edge::Right, .z = 1});
    add(systemLabel(value, {}), {.at = joint, .anchor = edge::Left, .z = 1});
}

void RGameCompletePopUp::buildButtons()
{
    // Columns 0 to 3 fall at 177, 315, 453 and 591, evenly about the middle at 384.
    const auto inColumn = [](int column) { return Placement{.at = {177 + 138 * column, 120.5}}; };
    addButton(withIcon(makeSquareButton(method(this, &RGameCompletePopUp::OnLeaderboardButtonPressed)),
                       m_run.isNewBest() ? image::ShareIcon : image::LeaderboardIcon),
              inColumn(0));
    m_earnButton = addButton(makeEarnButton(), inColumn(1));
    addButton(withIcon(makeSquareButton([this](MenuItem&) { closeWith(result::Home); }), "HomeIcon_Big.png"),
              inColumn(2));
    addButton(withIcon(makeSquareButton(method(this, &RGameCompletePopUp::OnReplayButtonPressed)), "Repeat_CW.png"),
              inColumn(3));
}

Ref<MenuItem> RGameCompletePopUp::makeEarnButton()
{
    // A video pays the bonus: free.
    auto button =
        makeButton(buttonSize::Square, method(this, &RGameCompletePopUp::OnEarnCoinButtonPressed), tone::Green);
    const Color ink = inkOn(tone::Green);

    // The verb comes first in English, and last in the Indian languages.
    const Vec2 toCaption{0, languageIs({"ENGLISH"}) ? 17.0F : -17.0F};
    // The second row mirrors the caption about the face's middle: in English the caption sits 17
    // above it, and the X3 with its coin 17 below.
    const Vec2 row = faceOf(*button) - toCaption;
    button->addCustomChild(
        systemLabel(
            translate("Earn"),
            {.size = languageIs({"TELUGU", "HINDI", "BANGLA"}) ? 18.0F : 25.0F, .fit = {86, 36}, .shadow = NoShadow}),
        {.at = faceOf(*button) + toCaption, .tint = ink, .z = 1});
    button->addCustomChild(systemLabel("X3", {.size = 25, .shadow = NoShadow}),
                           {.at = row, .anchor = edge::Right, .tint = ink, .z = 1});
    button->addCustomChild(make<Sprite>(image::Coin), {.at = row + Vec2{18, 0}, .scale = 0.4, .z = 1});
    return button;
}

} // namespace quillo
