// The cost of a frame, of a new puzzle and of a long evening, on the headless platform with the real renderer.

#include "board/GameScene.h"
#include "core/popup/PopUpManager.h"
#include "core/ui/Kit.h"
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

double residentMiB()
{
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// A game that draws as the real one does and times its frames.
class BenchGame : public TestGame {
public:
    explicit BenchGame(std::string_view language)
    {
        launchAsRegular([language] { store().setString(key::Language, language); });
        preloadLargeImages({}, files().assetPath(""));
        draw();
    }

    void draw()
    {
        m_canvas.clear();
        stage().scenes.draw(m_canvas);
        m_renderer.render(m_canvas);
    }

    void timeFrames(double seconds)
    {
        for (int i = 0; i < seconds * StepsPerSecond; ++i) {
            const auto start = Clock::now();
            step();
            m_steps.push_back(millisecondsSince(start));
            draw();
            m_frames.push_back(millisecondsSince(start));
        }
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
    Canvas m_canvas;
    Renderer m_renderer{DesignSize, frameSize};
    std::vector<double> m_steps;
    std::vector<double> m_frames;
};

/// From one solve to the next puzzle: tiles, shutter, fly-ups and the cross-fade.
void boardFrames(benchmark::State& state)
{
    BenchGame game("MALAYALAM");
    store().setInt(key::PlayerLevel, me_iLevelNumber = 50);
    game.tryPress(translate("Play"));
    game.timeFrames(3);
    for ([[maybe_unused]] auto puzzle : state) {
        if (!solveByTaps(game))
            return state.SkipWithError("the board never became playable");
        game.timeFrames(5);
    }
    game.report(state);
}
BENCHMARK(boardFrames)->Iterations(10)->Unit(benchmark::kMillisecond);

void levelUpFrames(benchmark::State& state)
{
    BenchGame game("MALAYALAM");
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
BENCHMARK(levelUpFrames)->Iterations(5)->Unit(benchmark::kMillisecond);

/// The result of a match that was won, with its shower of coins.
void versusResultFrames(benchmark::State& state)
{
    BenchGame game("MALAYALAM");
    for ([[maybe_unused]] auto match : state) {
        for (const char* mishap : {"OpponentNotAvailable", "OpponentLeavingCondition"})
            store().setInt(mishap, 1000);
        game.tryPress(translate("Multiplayer"));
        game.wait(1);
        game.tryPress("25");
        const auto resultIsUp = [&] { return game.find<MGameCompletePopUp>() != nullptr; };
        while (!resultIsUp()) {
            if (!waitUntilPlayable(game, 30) || !solveByTaps(game))
                return state.SkipWithError("the match did not reach its result");
            game.watchUntil(resultIsUp, 1.05);
        }
        game.timeFrames(7);
        game.pressBack();
        game.wait(2);
    }
    game.report(state);
}
BENCHMARK(versusResultFrames)->Iterations(5)->Unit(benchmark::kMillisecond);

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

/// Counted from the twentieth puzzle, by when every picture has been loaded.
void growthOverAThousandPuzzles(benchmark::State& state)
{
    BenchGame game("HINDI");
    game.tryPress(translate("Play"));
    for (int puzzle = 0; puzzle < 20; ++puzzle)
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
