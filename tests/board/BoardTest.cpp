/*
 * Drives the real game from launch to a playable board for the tests built on BoardTest. The
 * helpers act through presses, taps and simulated waiting, and read the result back from the
 * objects on screen. An ASSERT that fails in a helper ends that helper, not the calling test.
 */
#include "BoardTest.h"

#include "board/AnswerObject.h"
#include "board/GameScene.h"

#include <algorithm>

namespace quillo {

void BoardTest::startCareer(const Callback& prepare)
{
    launchAsRegular(prepare);
    press(translate("Play"));
    ASSERT_TRUE(waitUntil([this] { return find<HudLayer>() && gameState() == eGameState::Playing; }));
    waitUntilPlayable(*this, 1);
}

void BoardTest::startOn(const std::string& words, const Callback& prepare)
{
    // A new career starts at entry 1, so entry 0 is only a filler and N,E,X,T is the puzzle that
    // follows.
    replaceAsset("LevelData/F_English_1.json", R"([{}, {"Words": [)" + words + R"(]}, {"Words": ["N,E,X,T"]}])");
    startCareer(prepare);
}

void BoardTest::reloadBoard()
{
    director().replaceScene(make<GameScene>());
    step();
}

void BoardTest::waitForNextBoard()
{
    // Holding a reference keeps the old scene's address from being reused, which would make a new
    // scene look like the old one.
    const Ref<Scene> solved(director().getRunningScene());
    ASSERT_TRUE(waitUntil([&] {
        if (openPopUp() == PopUpType::LevelUp)
            tryPress(translate("Next"));
        return director().getRunningScene() != solved.get();
    }));
}

void BoardTest::tapSlot(std::size_t index)
{
    tap(*findAll<AnswerObject>().at(index));
}

std::string BoardTest::row() const
{
    std::string text;
    for (const AnswerObject* slot : findAll<AnswerObject>())
        text += slot->HasContain() ? slot->getLetterAnswered() : "_";
    return text;
}

int BoardTest::timesPlayed(std::string_view sound) const
{
    return static_cast<int>(std::ranges::count(platform->sounds.played, sound));
}

Callback with(const std::string& key, int value)
{
    // Captures by copy, because the callback runs after this function has returned.
    return [=] { store().setInt(key, value); };
}

} // namespace quillo
