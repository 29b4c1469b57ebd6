/*
 * Implements the fixture's helpers for pressing buttons, opening pop-ups, checking shared pictures
 * and reading counters. They act on the game through the input and steps of TestGame, then look at
 * what it left in its globals, its store or its files. LoggedErrors stands apart from these and
 * gathers error lines through the log sink.
 */
#include "support/GameTest.h"

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "progress/AchievementManager.h"
#include "progress/AchievementObserver.h"
#include "progress/StatsDocument.h"

#include <fstream>
#include <sstream>

namespace quillo {

LoggedErrors::LoggedErrors()
{
    setLogSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            m_lines.emplace_back(line);
    });
}

LoggedErrors::~LoggedErrors()
{
    // The sink captured `this`, so it must not outlive the object.
    setLogSink({});
}

void GameTest::press(std::string_view textOrImage)
{
    EXPECT_TRUE(tryPress(textOrImage)) << "no button shows \"" << textOrImage << '"';
}

namespace {

// Gives an empty string if the file is missing or cannot be opened.
std::string contentOf(const std::string& path)
{
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

} // namespace

std::optional<std::string> GameTest::pressToShare(Vec2 shareButton)
{
    std::optional<std::string> shared;
    // Reads the picture at the moment of the request, so a later change to the file or its path
    // does not matter. An earlier handler hears nothing during the press.
    const auto earlier = std::exchange(script.onRequest, [&](const std::string& request) {
        if (request.starts_with("shareScreenShot") && request.ends_with(me_ScreenshotPath))
            shared = contentOf(me_ScreenshotPath);
    });
    const bool rendered = std::exchange(platform->rendersImages, true);
    // Injected directly, since tap() would run a step between the two events and so let the touch
    // last a frame.
    platform->inject({.kind = InputEvent::Kind::TouchBegan, .location = shareButton});
    platform->inject({.kind = InputEvent::Kind::TouchEnded, .location = shareButton});
    step();
    platform->rendersImages = rendered;
    // The handler refers to locals of this method, so it has to be replaced before the return.
    script.onRequest = earlier;
    return shared;
}

void GameTest::expectShareOfTheScreen(std::string_view shareButton)
{
    const MenuItem* button = findButton(shareButton);
    ASSERT_TRUE(button) << "no button shows \"" << shareButton << '"';
    // Taken before the press, which may itself change the screen.
    const std::string seen = pictureOfTheScreen();
    const std::optional<std::string> shared = pressToShare(screenCentreOf(*button));
    ASSERT_TRUE(shared) << "the host was not asked to share the screenshot";
    // Compared inside EXPECT_TRUE so that a failure does not print two whole PNG files.
    EXPECT_TRUE(*shared == seen) << "the shared picture is not the screen at the press";
}

std::string GameTest::pictureOfTheScreen()
{
    const std::string path = dataFolder + "/seen.png";
    EXPECT_TRUE(saveScreenshot(path));
    return contentOf(path);
}

// Needs a scene that has a PopUpManager, as the result of popUps() is used unchecked. The extra
// tenth of a second lets the slide run past its end.
void GameTest::open(PopUpType type)
{
    popUps()->setGamePlayAndEnableButtons(false);
    popUps()->LoadPopUp(type);
    wait(PopUpStage::SlideSeconds + 0.1);
}

void GameTest::settle()
{
    wait(2 * PopUpStage::SlideSeconds + 0.1);
}

void GameTest::waitUntilShown(const PopUp& popUp)
{
    // Fails the test, but does not stop it, if the buttons take no touches within 5 seconds' worth
    // of steps.
    EXPECT_TRUE(waitUntil([&popUp] { return popUp.takesTouches(); }, 5));
}

PopUpType GameTest::openPopUp() const
{
    return popUps() ? popUps()->getPopUpType() : PopUpType::None;
}

// Starts again from zero and takes over `afterEachStep`, so a hook that a test has put there is
// lost. Only steps that end with this mode in play are counted.
void GameTest::clockPlayIn(eGameMode mode)
{
    m_playSteps = 0;
    afterEachStep = [this, mode] {
        if (me_eGameMode == mode && gameState() == eGameState::Playing)
            ++m_playSteps;
    };
}

float GameTest::timeToldToAchievements()
{
    constexpr std::string_view Condition = "float_Time_Greater_";
    const std::string document = AchievementObserver::writeDocument(achievements().GetAchievements());
    const std::size_t at = document.find(Condition);
    // Reads the number right behind the name: "float_Time_Greater_12.5" gives 12.5, as stof()
    // stops at the first character that cannot belong to it. If the document has no such condition
    // the answer is -1.
    return at == std::string::npos ? -1 : std::stof(document.substr(at + Condition.size()));
}

int GameTest::storedCoins()
{
    return store().getInt(key::Coins);
}

std::map<std::string, int> GameTest::countersInTheDocument() const
{
    std::map<std::string, int> counters;
    const auto document = StatsDocument::parse(readFile(dataFolder + "/StatsData.json").value_or(""));
    // The two lists are matched by position. A document that cannot be parsed gives an empty map,
    // and a counter absent from a readable one gives -1, which keeps it apart from a stored 0.
    for (std::size_t i = 0; document && i < StatsCounters.size(); ++i)
        counters[StatsCounters[i].member] = document->counters[i].value_or(-1);
    return counters;
}

std::map<std::string, int> GameTest::countersInTheStore()
{
    std::map<std::string, int> counters;
    for (const Mirrored<int>& counter : StatsCounters)
        counters[counter.member] = store().getInt(counter.storeKey);
    return counters;
}

} // namespace quillo
