/*
 * Drives the game with weighted random events. act() draws an event from the table by the present
 * mood, performs it and lets some steps go by in pass(), the one place where game, host, clock and
 * watchdog move on together. Events that need to know what is showing take a new Screen and fall
 * back to something simpler, or do nothing, if it does not suit them. A game that has ended is
 * launched again, since pass() makes no steps for it.
 */
#include "reliability/Monkey.h"

#include "board/LetterTile.h"
#include "core/Moments.h"
#include "core/ui/Kit.h"
#include "engine/app/Engine.h"
#include "engine/base/Random.h"
#include "reliability/Screen.h"
#include "support/Playing.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace quillo {

namespace {

using Kind = InputEvent::Kind;
constexpr int Second = TestGame::StepsPerSecond;

} // namespace

// clang-format off
const Monkey::Event Monkey::Events[] = {
    //                                              curious, diligent, frantic, idle
    {"play",              &Monkey::play,             {150, 900, 150, 100}},
    {"press a button",    &Monkey::pressButton,      {450,  30, 350, 200}},
    {"press any button",  &Monkey::pressAnyButton,   { 40,   5, 100,  20}},
    {"tap a tile",        &Monkey::tapTile,          { 50,  20,  80,  50}},
    {"answer wrongly",    &Monkey::answerWrongly,    { 20,  10,  20,  20}},
    {"tap anywhere",      &Monkey::tapAnywhere,      { 50,  10,  80,  50}},
    {"drag",              &Monkey::drag,             { 20,   5,  40,  20}},
    {"hold or release",   &Monkey::holdOrRelease,    { 30,   5,  80,  60}},
    {"back",              &Monkey::pressBack,        { 50,   2, 100,  20}},
    {"type",              &Monkey::type,             { 20,   0,  20,  10}},
    {"linger",            &Monkey::linger,           {  5,   2,   1, 150}},
    {"pause",             &Monkey::pause,            { 10,   3,  10,  20}},
    {"jump the clock",    &Monkey::jumpClock,        {  5,   2,   5,  10}},
    {"change connection", &Monkey::changeConnection, { 10,   3,  10,  20}},
    {"go to the menu",    &Monkey::goToMenu,         { 15,   3,  10,  15}},
    {"start a match",     &Monkey::startMatch,       {  3,   8,   3,  15}},
    {"relaunch",          &Monkey::relaunch,         {  4,   1,   4,   4}},
    {"reinstall",         &Monkey::reinstall,        {  2,   1,   1,   1}},
};
// clang-format on

Monkey::Monkey(std::uint64_t seed) : m_dice(seed), m_host(m_game.script, m_dice)
{
    // The game's chance is seeded apart from the monkey's dice; without this a seed would not
    // repeat a run.
    chance::seed(seed);
    reinstall();
}

const char* Monkey::act()
{
    // Idle is redrawn four times as often as the other moods, so it lasts fewer events. Curious is
    // listed twice and comes up two times in five.
    if (m_dice.oneIn(m_mood == Idle ? 15 : 60))
        m_mood = m_dice.pick({Curious, Curious, Diligent, Frantic, Idle});

    ++m_screens[Screen().name()];
    const Event& event = chooseEvent();
    (this->*event.perform)();
    // When frantic, a pick of 1 gives below(1), no pause at all, and 19 steps are the most;
    // otherwise up to 79 go by.
    pass(m_dice.below(m_mood == Frantic ? m_dice.pick({1, 4, 20}) : m_dice.pick({4, 40, 80})));

    if (director().hasEnded())
        relaunch();
    if (m_dice.oneIn(10))
        m_game.runtime->draw();
    return event.name;
}

const Monkey::Event& Monkey::chooseEvent()
{
    int total = 0;
    for (const Event& event : Events)
        total += event.weight[m_mood];
    // The weights are laid end to end and left is a point on them. Curious adds up to 934: a left
    // of 400 becomes 250 after "play" (150) and -200 after "press a button" (450), which is
    // chosen. As left starts below the total, some event is always found, and one of weight 0
    // never is.
    int left = m_dice.below(total);
    return *std::ranges::find_if(Events, [&](const Event& event) { return (left -= event.weight[m_mood]) < 0; });
}

void Monkey::pass(int steps)
{
    for (; steps > 0 && !director().hasEnded(); --steps) {
        m_game.step();
        m_host.step();
        // m_steps runs on from call to call, so pauses shorter than a second also add up to
        // seconds on the clock.
        if (++m_steps % Second == 0)
            TestGame::advanceClock(1);
        if (m_steps % Watchdog::StepsBetweenLooks == 0 && !m_inBackground)
            m_watchdog.inspect(Screen(), m_host.owesAnswer());
    }
}

void Monkey::goToMenu()
{
    constexpr int MostTries = 120;
    for (int tries = 0; tries < MostTries; ++tries) {
        const Screen screen;
        if (screen.isIdleMenu() && me_IsBack)
            return;
        if (director().hasEnded())
            return relaunch();

        // Some pop-ups leave only by a button, which may be one of several that ask the host and wait; the buttons are
        // pressed in turn, so that the one that leaves comes before long. A timed mode is given up by two presses of
        // the back key.
        if (tries % 4 == 3 && !screen.popUps.empty() && !screen.name().ends_with("ExitPopUp")) {
            // Tries 3, 7, 11 and 15 press buttons 0, 1, 2 and, if there are three, 0 again. The
            // tries between them use the back key.
            if (const auto& live = screen.liveButtons; !live.empty())
                m_game.tap(*live[(tries / 4) % live.size()]);
        } else if (screen.board || !screen.popUps.empty()) {
            m_game.pressBack();
            if (screen.board && screen.popUps.empty())
                m_game.pressBack();
        }
        pass(Second + Second / 10);
    }
    ADD_FAILURE() << "the menu cannot be reached from " << Screen().name();
}

Vec2 Monkey::anyPoint()
{
    // Braces fix the order of the two throws, x before y, which a seed needs to give the same
    // point everywhere.
    return {static_cast<float>(m_dice.between(0, 768)), static_cast<float>(m_dice.between(0, 1024))};
}

void Monkey::play()
{
    const Screen screen;
    if (!screen.board || !screen.popUps.empty())
        return pressButton();
    if (!waitUntilPlayable(m_game, 0))
        return pass(Second / 3);
    m_languages[screen.name()].insert(me_Language);
    // Dragging is for one in three puzzles whose answer is not on show; one that shows its answer
    // is solved by taps.
    answerShown(m_game).empty() && m_dice.oneIn(3) ? solveByDrag(m_game) : solveByTaps(m_game);
    // Stray letters in the row stand in the way of the word; a wrong answer clears them.
    answerWrongly();
}

void Monkey::pressButton()
{
    if (const Screen screen; !screen.liveButtons.empty())
        m_game.tap(*m_dice.pick(screen.liveButtons));
}

void Monkey::pressAnyButton()
{
    const Screen screen;
    if (screen.buttons.empty())
        return;
    // Worked out before the first tap, which may remove the button. A second tap then hits
    // whatever has come to lie there.
    const Vec2 point = screenCentreOf(*m_dice.pick(screen.buttons));
    for (int taps = m_dice.between(1, 2); taps > 0; --taps)
        m_game.tap(point);
}

void Monkey::tapTile()
{
    if (const auto tiles = m_game.findAll<LetterTile>(); !tiles.empty())
        m_game.tap(*m_dice.pick(tiles));
}

void Monkey::answerWrongly()
{
    if (waitUntilPlayable(m_game, 0))
        giveWrongAnswer(m_game);
}

void Monkey::tapAnywhere()
{
    m_game.tap(anyPoint());
}

void Monkey::drag()
{
    std::vector<Vec2> path(m_dice.between(2, 6));
    std::ranges::generate(path, [this] { return anyPoint(); });
    if (m_dice.oneIn(4))
        path.front().x = 0;
    m_game.drag(path);
}

void Monkey::holdOrRelease()
{
    if (m_finger) {
        m_game.platform->inject({.kind = m_dice.oneIn(5) ? Kind::TouchCancelled : Kind::TouchEnded,
                                 .location = *std::exchange(m_finger, std::nullopt)});
        return;
    }
    const Screen screen;
    m_finger = screen.liveButtons.empty() ? anyPoint() : screenCentreOf(*m_dice.pick(screen.liveButtons));
    m_game.platform->inject({.kind = Kind::TouchBegan, .location = *m_finger});
    // Whatever happens by itself, or by the back key, now does so under the finger.
    pass(m_dice.below(2 * Second));
    if (m_dice.oneIn(3))
        pressBack();
    // Three times in four the finger is lifted at once, by the branch above, so this goes one call
    // deep. Otherwise it stays down through the events that follow, until this one is drawn again.
    if (!m_dice.oneIn(4))
        holdOrRelease();
}

void Monkey::pressBack()
{
    for (int presses = m_dice.pick({1, 1, 2}); presses > 0; --presses)
        m_game.pressBack();
}

void Monkey::type()
{
    if (const Screen screen; screen.textField)
        m_game.tap(*screen.textField);
    // The keys are sent even if there is no text field to take them.
    for (int keys = m_dice.between(1, 6); keys > 0; --keys) {
        if (m_dice.oneIn(3))
            m_game.pressKey(m_dice.pick({Key::Backspace, Key::Backspace, Key::Enter}));
        else
            m_game.type(m_dice.pick({"a", " ", "क्षि", "ழ்", "😀", "%s%n", "'\"<&", "\n", "WWWWWWWWWWWWWWWW"}));
    }
}

void Monkey::linger()
{
    pass(m_dice.pick({2, 3, 5, 5, 10, 25, 65}) * Second);
}

void Monkey::pause()
{
    m_game.enterBackground();
    m_inBackground = true;
    // The host steps on in the background, so answers can arrive there, but the watchdog does not
    // look until the flag is cleared.
    pass(m_dice.pick({0, 2, 12}) * Second);
    if (m_dice.oneIn(3))
        jumpClock();
    m_inBackground = false;
    m_game.enterForeground();
}

void Monkey::jumpClock()
{
    // A day and a second, just past a full day, is listed twice and so comes up two times in
    // seven. Negative values set the clock back.
    TestGame::advanceClock(m_dice.pick<std::time_t>({60, 3 * SecondsPerHour, SecondsPerDay + 1, SecondsPerDay + 1,
                                                     3 * SecondsPerDay, -SecondsPerHour, -2 * SecondsPerDay}));
}

void Monkey::changeConnection()
{
    // Going online while already online still matters: it draws anew whether a promotion is on
    // offer.
    m_host.setOnline(!m_dice.oneIn(8));
}

/// The way through the lobby is too long to be found often by chance.
void Monkey::startMatch()
{
    goToMenu();
    m_game.tryPress("MultiPlayerIcon.png");
    pass(Second);
    if (const Label* lowestFee = m_game.findLabel("25"))
        m_game.tap(*lowestFee);
    pass(m_dice.between(3, 12) * Second);
}

void Monkey::relaunch()
{
    // Taken from the store, not from the running game, to be compared with what the next launch
    // reads back.
    const int coins = store().getInt(key::Coins);
    m_host.forgetRequests();
    m_game.launch();
    EXPECT_EQ(store().getInt(key::Coins), coins) << "the balance had not been flushed";
    pass(m_dice.below(4 * Second));
}

void Monkey::reinstall()
{
    m_host.forgetRequests();
    // The game has to be gone before its folder is, or it could still write into the new one.
    m_game.kill();
    std::filesystem::remove_all(m_game.dataFolder);
    std::filesystem::create_directory(m_game.dataFolder);
    m_game.frameSize = m_dice.pick<Size>({{768, 1024}, {540, 960}});

    // Most players start near something that would take long to come to: an empty purse, a promotion, the last puzzle.
    m_game.launch([this] {
        // One in four starts with an empty store, as a new player does.
        if (m_dice.oneIn(4))
            return;
        store().setBool(key::StatsApplied, true);
        // 24 is one coin short of the fee of 25 that startMatch() looks for.
        store().setInt(key::Coins, m_dice.pick({0, 24, 60, 125, 2000}));
        for (const char* puzzlesPlayed : {key::TotalPuzzlePlayed, key::DeepLinkCount, key::RatedCount})
            store().setInt(puzzlesPlayed, m_dice.pick({4, 19, 43}));
        for (const Language& language : Languages)
            store().setInt(language.levelKey(), m_dice.pick({1, 499, language.puzzleCount - 1}));
    });
    pass(2 * Second);
}

} // namespace quillo
