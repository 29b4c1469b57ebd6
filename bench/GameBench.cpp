// The cost of a frame, of a new puzzle and of a long evening, on the headless platform with the real renderer.

#include "board/GameScene.h"
#include "core/popup/PopUpManager.h"
#include "core/ui/Kit.h"
#include "engine/render/Image.h"
#include "engine/render/Preload.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "support/Playing.h"
#include "versus/MGameCompletePopUp.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

namespace quillo {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double mean(const std::vector<double>& samples)
{
    return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

double percentile99(std::vector<double> samples)
{
    std::ranges::sort(samples);
    return samples[samples.size() * 99 / 100];
}

/// Of the whole process, its drawing threads included.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double residentMiB()
{
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double peakResidentMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// A game that draws as the real one does and times its frames.
class BenchGame : public TestGame {
public:
    /// The frame is the default one, or that many times as wide and as tall, as on a screen of that density.
    explicit BenchGame(std::string_view language, int scale = 1, const Callback& prepare = {})
        : m_preloader(static_cast<float>(scale))
    {
        frameSize = {DesignSize.width * static_cast<float>(scale), DesignSize.height * static_cast<float>(scale)};
        m_renderer.emplace(DesignSize, frameSize);
        relaunch(language, prepare);
        m_preloader.wait();
        draw();
    }

    void relaunch(std::string_view language, const Callback& prepare = {})
    {
        launchAsRegular([&] {
            store().setString(key::Language, language);
            if (prepare)
                prepare();
        });
    }

    void draw()
    {
        m_canvas.clear();
        stage().scenes.draw(m_canvas);
        const std::size_t replayed = m_renderer->replayed();
        m_renderer->render(m_canvas);
        if (m_timing) {
            for (const PixelRect& area : m_renderer->changedAreas())
                m_drawnPixels += static_cast<double>(area.width()) * area.height();
            m_changedFrames += m_renderer->changedAreas().empty() ? 0 : 1;
            m_replayedFrames += m_renderer->replayed() - replayed;
        }
    }

    void timeFrames(double seconds)
    {
        const double cpuBefore = cpuSeconds();
        const int count = static_cast<int>(seconds * StepsPerSecond);
        m_timing = true;
        for (int i = 0; i < count; ++i) {
            const auto start = Clock::now();
            step();
            m_steps.push_back(millisecondsSince(start));
            draw();
            m_frames.push_back(millisecondsSince(start));
            m_picturesMiB = std::max(m_picturesMiB, static_cast<double>(Image::heldBytesOfAll()) / (1 << 20));
        }
        m_timing = false;
        m_cpuSeconds += cpuSeconds() - cpuBefore;
        m_playSeconds += static_cast<double>(count) / StepsPerSecond;
    }

    /// Draws as it waits, so that the frames to be timed do not pay for pictures that a player would have seen already.
    bool watchUntil(const std::function<bool()>& condition, double seconds = 30)
    {
        const auto drawAndCheck = [&] {
            draw();
            return condition();
        };
        return waitUntil(drawAndCheck, seconds);
    }

    void report(benchmark::State& state) const
    {
        state.counters["step_mean_ms"] = mean(m_steps);
        state.counters["step_p99_ms"] = percentile99(m_steps);
        state.counters["frame_mean_ms"] = mean(m_frames);
        state.counters["frame_p99_ms"] = percentile99(m_frames);
        state.counters["frame_max_ms"] = std::ranges::max(m_frames);
        // Which of the two the slowest frames wait for: a step that saves waits for the disk.
        state.counters["step_max_ms"] = std::ranges::max(m_steps);
        double slowestDrawing = 0;
        for (std::size_t i = 0; i < m_frames.size(); ++i)
            slowestDrawing = std::max(slowestDrawing, m_frames[i] - m_steps[i]);
        state.counters["draw_max_ms"] = slowestDrawing;
        // What playing these frames in real time would cost, as a share of one core.
        state.counters["cpu_pct"] = 100 * m_cpuSeconds / m_playSeconds;
        state.counters["peak_MiB"] = peakResidentMiB();
        state.counters["pictures_MiB"] = m_picturesMiB;
        state.counters["drawn_kpx"] = m_drawnPixels / 1000 / static_cast<double>(m_frames.size());
        state.counters["replayed_pct"] = 100 * m_replayedFrames / std::max(m_changedFrames, 1.0);
    }

    /// Solves a career puzzle and goes on to the next, past any pop-up, drawing about twice a second.
    bool playPuzzle()
    {
        const bool solved = solveByTaps(*this);
        for (int i = 0; i < 60 && gameState() != eGameState::Playing; ++i) {
            wait(0.45);
            draw();
            if (popUps()->isAtRest() && !tryPress(translate("Next")))
                pressBack();
        }
        script.requests.clear();
        platform->sounds.played.clear();
        return solved;
    }

private:
    Preloader m_preloader; ///< As in the window, where it decodes large pictures once they are shown.
    Canvas m_canvas;
    std::optional<Renderer> m_renderer;
    std::vector<double> m_steps;
    std::vector<double> m_frames;
    double m_cpuSeconds = 0;
    double m_playSeconds = 0;
    double m_drawnPixels = 0;
    double m_changedFrames = 0;
    double m_replayedFrames = 0; ///< Changed frames laid from what the same change drew before.
    double m_picturesMiB = 0;    ///< The most that decoded pictures held in a timed frame.
    bool m_timing = false;
};

/// Each frame benchmark runs at the default size and at twice its width and height.
void atBothSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
}

/// Times a screen that waits for a tap while something on it keeps moving, from when it has come in.
void timeWaiting(BenchGame& game, benchmark::State& state)
{
    for ([[maybe_unused]] auto stretch : state)
        game.timeFrames(5);
    game.report(state);
}

/// Times the board for a while, and then that many seconds from each solve on.
void timeSolves(BenchGame& game, benchmark::State& state, double seconds)
{
    game.timeFrames(3);
    for ([[maybe_unused]] auto puzzle : state) {
        if (!solveByTaps(game))
            return state.SkipWithError("the board never became playable");
        game.timeFrames(seconds);
    }
    game.report(state);
}

/// From one solve to the next puzzle: tiles, shutter, fly-ups and the cross-fade.
void boardFrames(benchmark::State& state)
{
    BenchGame game("MALAYALAM", static_cast<int>(state.range(0)));
    store().setInt(key::PlayerLevel, me_iLevelNumber = 50);
    game.tryPress(translate("Play"));
    timeSolves(game, state, 5);
}
BENCHMARK(boardFrames)->Apply(atBothSizes)->Iterations(10);

/// A run against the draining gauge, a puzzle every three seconds.
void challengeFrames(benchmark::State& state)
{
    BenchGame game("MALAYALAM", static_cast<int>(state.range(0)),
                   [] { store().setInt(key::PlayerLevel, me_iLevelNumber = 9); });
    game.tryPress("RushIcon.png");
    if (!waitUntilPlayable(game))
        return state.SkipWithError("the run never became playable");
    timeSolves(game, state, 3);
}
BENCHMARK(challengeFrames)->Apply(atBothSizes)->Iterations(10);

void levelUpFrames(benchmark::State& state)
{
    BenchGame game("MALAYALAM", static_cast<int>(state.range(0)));
    game.tryPress(translate("Play"));
    for ([[maybe_unused]] auto level : state) {
        me_iXPCount = 1'000'000;
        if (!solveByTaps(game) || !game.watchUntil([&] { return game.popUps()->getPopUpType() == PopUpType::LevelUp; }))
            return state.SkipWithError("no level-up came");
        game.timeFrames(7);
        game.tryPress(translate("Next"));
        game.timeFrames(2);
    }
    game.report(state);
}
BENCHMARK(levelUpFrames)->Apply(atBothSizes)->Iterations(5);

/// The menu's prize roll: its counter runs until stopped, then the prize is shown.
void prizeRollFrames(benchmark::State& state)
{
    const auto withASpin = [] { store().setInt(key::MiniRollCount, 2); };
    BenchGame game("MALAYALAM", static_cast<int>(state.range(0)), withASpin);
    for ([[maybe_unused]] auto spin : state) {
        if (!game.watchUntil([&] { return game.popUps()->getPopUpType() == PopUpType::MiniRoll; }))
            return state.SkipWithError("no prize roll came");
        game.timeFrames(0.5);
        if (!game.tryPress(translate("Start") + formatText(" X%d", me_iMiniRollCount)))
            return state.SkipWithError("the roll did not start");
        game.timeFrames(4);
        game.tryPress(translate("Stop"));
        game.timeFrames(3);
        game.relaunch("MALAYALAM", withASpin);
    }
    game.report(state);
}
BENCHMARK(prizeRollFrames)->Apply(atBothSizes)->Iterations(5);

/// Enters a match for 25 coins against an opponent who is always there and never leaves.
bool startMatch(BenchGame& game)
{
    for (const char* mishap : {"OpponentNotAvailable", "OpponentLeavingCondition"})
        store().setInt(mishap, 1000);
    game.tryPress(translate("Multiplayer"));
    game.wait(1);
    game.tryPress("25");
    return waitUntilPlayable(game, 30);
}

/// Plays matches to their result, timing that many seconds before and after each solve, and then of the result.
void playMatches(benchmark::State& state, double aroundSolves, double ofResult)
{
    BenchGame game("MALAYALAM", static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto match : state) {
        if (!startMatch(game))
            return state.SkipWithError("the match never became playable");
        const auto resultIsUp = [&] { return game.find<MGameCompletePopUp>() != nullptr; };
        while (!resultIsUp()) {
            game.timeFrames(aroundSolves);
            if (!waitUntilPlayable(game, 30) || !solveByTaps(game))
                return state.SkipWithError("the match did not reach its result");
            game.timeFrames(aroundSolves);
            game.watchUntil(resultIsUp, 1.05);
        }
        // The result takes the back key once its coins have landed.
        game.timeFrames(ofResult);
        game.wait(7 - ofResult);
        game.pressBack();
        game.wait(2);
    }
    game.report(state);
}

/// A match's boards, with both players' scores and the clock.
void versusMatchFrames(benchmark::State& state)
{
    playMatches(state, 1, 0);
}
BENCHMARK(versusMatchFrames)->Apply(atBothSizes)->Iterations(3);

/// The result of a match that was won, with its shower of coins.
void versusResultFrames(benchmark::State& state)
{
    playMatches(state, 0, 7);
}
BENCHMARK(versusResultFrames)->Apply(atBothSizes)->Iterations(5);

/// The result once its coins have landed: the rays turn behind the winner.
void waitingVersusResult(benchmark::State& state)
{
    BenchGame game("MALAYALAM", static_cast<int>(state.range(0)));
    if (!startMatch(game))
        return state.SkipWithError("the match never became playable");
    const auto resultIsUp = [&] { return game.find<MGameCompletePopUp>() != nullptr; };
    while (!resultIsUp()) {
        if (!waitUntilPlayable(game, 30) || !solveByTaps(game))
            return state.SkipWithError("the match did not reach its result");
        game.watchUntil(resultIsUp, 1.05);
    }
    game.watchUntil([] { return false; }, 4);
    timeWaiting(game, state);
}
BENCHMARK(waitingVersusResult)->Apply(atBothSizes)->Iterations(2);

/// Opens a pop-up of the main menu and waits out its entrance.
void waitingOnTheMenu(benchmark::State& state, PopUpType type, double entrance = 1)
{
    BenchGame game("MALAYALAM", static_cast<int>(state.range(0)));
    game.popUps()->setGamePlayAndEnableButtons(false);
    game.popUps()->LoadPopUp(type);
    if (!game.watchUntil([&] { return game.popUps()->getPopUpType() == type; }))
        return state.SkipWithError("the pop-up did not open");
    game.watchUntil([] { return false; }, entrance);
    timeWaiting(game, state);
}

/// The level-up once its buttons have arrived: the rays turn behind the full ring.
void waitingLevelUp(benchmark::State& state)
{
    BenchGame game("MALAYALAM", static_cast<int>(state.range(0)));
    game.tryPress(translate("Play"));
    me_iXPCount = 1'000'000;
    if (!solveByTaps(game) || !game.watchUntil([&] { return game.popUps()->getPopUpType() == PopUpType::LevelUp; }))
        return state.SkipWithError("no level-up came");
    game.watchUntil([] { return false; }, 3.5);
    timeWaiting(game, state);
}
BENCHMARK(waitingLevelUp)->Apply(atBothSizes)->Iterations(2);

/// The new achievement, its rays turning behind the trophy.
void waitingAchievement(benchmark::State& state)
{
    waitingOnTheMenu(state, PopUpType::Achievement);
}
BENCHMARK(waitingAchievement)->Apply(atBothSizes)->Iterations(2);

/// The finished special set, its rays turning behind the flag.
void waitingSpecialComplete(benchmark::State& state)
{
    waitingOnTheMenu(state, PopUpType::SpecialComplete, 3);
}
BENCHMARK(waitingSpecialComplete)->Apply(atBothSizes)->Iterations(2);

/// The shop, its best offer's ribbon changing colour.
void waitingShop(benchmark::State& state)
{
    waitingOnTheMenu(state, PopUpType::BuyCoins);
}
BENCHMARK(waitingShop)->Apply(atBothSizes)->Iterations(2);

/// Too few coins: the word over the free offers changes colour.
void waitingNotEnoughCoins(benchmark::State& state)
{
    waitingOnTheMenu(state, PopUpType::NotEnoughCoins);
}
BENCHMARK(waitingNotEnoughCoins)->Apply(atBothSizes)->Iterations(2);

/// The free coins, their clocks counting down.
void waitingFreeCoins(benchmark::State& state)
{
    waitingOnTheMenu(state, PopUpType::FreeCoins);
}
BENCHMARK(waitingFreeCoins)->Apply(atBothSizes)->Iterations(2);

/// A board left alone until its skip button beckons.
void waitingBoardCue(benchmark::State& state)
{
    BenchGame game("MALAYALAM", static_cast<int>(state.range(0)));
    store().setInt(key::PlayerLevel, me_iLevelNumber = 50);
    game.tryPress(translate("Play"));
    if (!waitUntilPlayable(game))
        return state.SkipWithError("the board never became playable");
    game.watchUntil([] { return false; }, 42);
    timeWaiting(game, state);
}
BENCHMARK(waitingBoardCue)->Apply(atBothSizes)->Iterations(2);

void nextPuzzleScene(benchmark::State& state)
{
    const Language& language = Languages[static_cast<std::size_t>(state.range(0))];
    BenchGame game(language.key);
    double slowest = 0;
    int puzzle = 0;
    for ([[maybe_unused]] auto scene : state) {
        puzzle = (puzzle + 37) % language.puzzleCount;
        store().setInt(language.levelKey(), puzzle);
        const auto start = Clock::now();
        benchmark::DoNotOptimize(make<GameScene>());
        slowest = std::max(slowest, millisecondsSince(start));
    }
    state.SetLabel(std::string(language.key));
    state.counters["max_ms"] = slowest;
}
BENCHMARK(nextPuzzleScene)->DenseRange(0, Languages.size() - 1)->Iterations(200)->Unit(benchmark::kMillisecond);

/// Counted from the fiftieth puzzle: by then every picture has been loaded, those of the two invitations to the other
/// modes after 20 and 40 puzzles too.
void growthOverAThousandPuzzles(benchmark::State& state)
{
    BenchGame game("HINDI");
    game.tryPress(translate("Play"));
    for (int puzzle = 0; puzzle < 50; ++puzzle)
        game.playPuzzle();

    const double before = residentMiB();
    for ([[maybe_unused]] auto puzzle : state) {
        if (!game.playPuzzle())
            return state.SkipWithError("the board never became playable");
    }
    state.counters["growth_MiB"] = residentMiB() - before;
}
BENCHMARK(growthOverAThousandPuzzles)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quillo
