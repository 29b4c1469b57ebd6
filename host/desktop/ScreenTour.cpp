// Plays to the screens that a software centre shows, on the headless platform, and keeps each as a PNG.
//
// usage: screen_tour FOLDER

#include "core/StoreKeys.h"
#include "core/ui/Kit.h"
#include "support/Playing.h"
#include "versus/MultiplayerHud.h"

#include <cstdio>
#include <functional>
#include <string>

namespace quillo {
namespace {

// One picture to make: `name` becomes the file's name, and `playTo` drives a freshly launched game
// to the screen, returning false if it does not get there.
struct Shot {
    const char* name;
    const char* language;
    std::function<bool(TestGame&)> playTo;
};

bool startCareer(TestGame& game)
{
    if (!game.tryPress(translate("Play")) || !waitUntilPlayable(game))
        return false;
    // Enters just the first element of the solution, after the wait above has found the level
    // playable.
    tapLetters(game, {solutionOf(game).front()});
    game.wait(0.5);
    return true;
}

// Solves five rounds and stops at the sixth, once it is playable; one failed round gives up the
// shot.
bool playChallenge(TestGame& game)
{
    if (!game.tryPress(translate("Challenge")))
        return false;
    for (int solved = 0; solved < 5; ++solved) {
        if (!solveByTaps(game))
            return false;
    }
    return waitUntilPlayable(game);
}

bool playVersus(TestGame& game)
{
    constexpr double MatchingSeconds = 30;
    game.tryPress(translate("Multiplayer"));
    game.wait(1);
    if (!game.tryPress("25") || !waitUntilPlayable(game, MatchingSeconds))
        return false;
    // The HUD is looked up only after the wait has reported a playable match.
    game.find<MultiplayerHud>()->addOppoTonts(false);
    game.wait(0.9);
    return true;
}

const Shot Shots[] = {
    {"menu", "ENGLISH", [](TestGame&) { return true; }},
    {"career", "HINDI", startCareer},
    {"challenge", "TAMIL", playChallenge},
    {"versus", "ENGLISH", playVersus},
};

// Each shot gets a game of its own, with language, coins and level stored through the launch
// callback, so no shot depends on the one before. No picture is saved if the screen was not
// reached.
bool take(const Shot& shot, const std::string& folder)
{
    TestGame game;
    game.launchAsRegular([&shot] {
        store().setString(key::Language, shot.language);
        store().setInt(key::Coins, 1250);
        store().setInt(key::PlayerLevel, 12);
        store().setInt(key::XPCount, 1200);
    });
    const std::string path = folder + "/" + shot.name + ".png";
    if (shot.playTo(game) && game.saveScreenshot(path))
        return true;
    std::fprintf(stderr, "screen_tour: could not make %s\n", path.c_str());
    return false;
}

} // namespace
} // namespace quillo

// Returns 2 for wrong usage and 1 at the first shot that fails, which leaves the pictures already
// saved and skips the rest.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: screen_tour FOLDER\n");
        return 2;
    }
    for (const quillo::Shot& shot : quillo::Shots) {
        if (!quillo::take(shot, argv[1]))
            return 1;
    }
    return 0;
}
