/*
 * Runs the whole game without a window, on a headless platform and a temporary data folder.
 * launch() builds platform, engine and application, and kill() takes them down again but leaves
 * the data folder, so a second launch finds what the first one stored. Input is injected as
 * events, each followed by a step. Labels, buttons and other nodes are found by searching the
 * running scene.
 */
#include "support/TestGame.h"

#include "core/GameApplication.h"
#include "core/Moments.h"
#include "core/Singleton.h"
#include "core/StoreKeys.h"
#include "core/popup/PopUpManager.h"
#include "engine/app/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/overlay/Overlay.h"
#include "engine/render/Canvas.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace quillo {

namespace {

using Kind = InputEvent::Kind;

std::string makeTemporaryFolder()
{
    // mkdtemp() fills in the X's in place. Without a folder no test can run, hence the abort.
    std::string path = std::filesystem::temp_directory_path() / "quillo-test-XXXXXX";
    if (!mkdtemp(path.data()))
        std::abort();
    return path;
}

// Stores the state of a player who is past the first-run steps and has no bonus waiting. Both
// start times are set to now, so they count from this launch.
void makeRegular()
{
    for (const char* flag : {key::FirstMenuShown, key::LanguageChosen, key::FirstPuzzleStarted, key::StatsApplied})
        store().setBool(flag, true);
    store().setBool(key::DailyBonusAvailable, false);
    store().setInt(key::MiniRollCount, 0);
    storeNow(key::BonusStartTime);
    storeNow(key::MiniRollStartTime);
}

} // namespace

TestGame::TestGame() : assetFolder(QUILLO_ASSET_DIR), dataFolder(makeTemporaryFolder())
{
    // A fixed zone, time and seed, so that a test does not depend on the machine or on the tests
    // before it.
    setenv("TZ", "UTC", 1);
    tzset();
    wallclock::set(StartTime);
    chance::seed(1);
}

TestGame::~TestGame()
{
    // The game goes first, as it still works in the folder that is removed next.
    kill();
    std::filesystem::remove_all(dataFolder);
}

void TestGame::launch(const Callback& prepare)
{
    // Launching again is therefore a restart: nothing in memory survives, only the files.
    kill();
    platform = std::make_unique<HeadlessPlatform>(frameSize);
    runtime = std::make_unique<Engine>(*platform, Engine::Folders{assetFolder, dataFolder});
    runtime->checkStillPictures();
    m_application = std::make_unique<GameApplication>();
    runtime->launch(*m_application);
    if (prepare) {
        // Runs once the application has launched, since it needs the store, but before this
        // method's callers take a step. The flush puts its values into the file at once.
        prepare();
        store().flush();
    }
}

void TestGame::launchToMenu(const Callback& prepare)
{
    constexpr double SplashAndIntroSeconds = 5;
    launch(prepare);
    wait(SplashAndIntroSeconds);
}

void TestGame::launchAsRegular(const Callback& prepare)
{
    launchToMenu([&prepare] {
        // Comes first, so that the test's own `prepare` can overrule any of these values.
        makeRegular();
        if (prepare)
            prepare();
    });
}

void TestGame::replaceAsset(const std::string& name, const std::optional<std::string>& content)
{
    namespace fs = std::filesystem;
    const std::string own = dataFolder + "/assets";
    // The first call copies all assets into the data folder and turns `assetFolder` to the copy,
    // and later calls change that copy. The shipped assets stay as they are. The engine is given
    // the folder in launch(), so replace assets before that.
    if (assetFolder != own)
        fs::copy(std::exchange(assetFolder, own), own, fs::copy_options::recursive);
    // Removing a name that does not exist is no error, so this also serves to add a new asset.
    // Without content, the asset is simply gone.
    fs::remove(own + "/" + name);
    if (content)
        std::ofstream(own + "/" + name) << *content;
}

// The engine goes before the platform that it refers to, and the globals are cleared last, so that
// nothing done during the teardown can leave a value in them. Before the first launch the pointers
// are empty and their resets do nothing.
void TestGame::kill()
{
    runtime.reset();
    m_application.reset();
    platform.reset();
    releaseSingletons();
    resetGlobals();
}

void TestGame::enterBackground()
{
    send({.kind = Kind::Background});
}

void TestGame::enterForeground()
{
    send({.kind = Kind::Foreground});
}

void TestGame::step(int count)
{
    for (int i = 0; i < count; ++i) {
        runtime->step();
        if (afterEachStep)
            afterEachStep();
    }
}

void TestGame::wait(double seconds)
{
    // Rounded, because a plain cast would lose a step whenever the product falls just short of a
    // whole number.
    step(static_cast<int>(std::lround(seconds * StepsPerSecond)));
}

bool TestGame::waitUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first step and again after the last, so one that holds
    // already costs no step, and a limit of 0 seconds still tests it once.
    for (int taken = 0; !condition(); ++taken) {
        if (taken >= seconds * StepsPerSecond)
            return false;
        step();
    }
    return true;
}

void TestGame::advanceClock(std::time_t seconds)
{
    // Moves the wall clock alone. No step is run, so the game notices only when it next asks for
    // the time.
    wallclock::set(wallclock::now() + seconds);
}

void TestGame::tap(Vec2 point)
{
    // A drag with a single point: a touch that begins and ends there, with a step after each
    // event.
    drag({point});
}

void TestGame::tap(const Node& node)
{
    tap(screenCentreOf(node));
}

// Needs at least one point. Each further point is a move with a step of its own, so the game sees
// them one by one.
void TestGame::drag(const std::vector<Vec2>& path)
{
    touchDown(path.front());
    for (std::size_t i = 1; i < path.size(); ++i)
        send({.kind = Kind::TouchMoved, .location = path[i]});
    touchUp(path.back());
}

void TestGame::touchDown(Vec2 point)
{
    send({.kind = Kind::TouchBegan, .location = point});
}

void TestGame::touchUp(Vec2 point)
{
    send({.kind = Kind::TouchEnded, .location = point});
}

void TestGame::pressKey(Key key)
{
    send({.kind = Kind::KeyPressed, .key = key});
    send({.kind = Kind::KeyReleased, .key = key});
}

void TestGame::type(std::string_view text)
{
    send({.kind = Kind::Text, .text = std::string(text)});
}

bool TestGame::tryPress(std::string_view textOrImage)
{
    const MenuItem* button = findButton(textOrImage);
    if (button)
        tap(*button);
    return button != nullptr;
}

Label* TestGame::findLabel(std::string_view text, Node* under) const
{
    Label* found = nullptr;
    // Hidden labels are passed over, and of several matches the last one found wins.
    for (Label* label : findAll<Label>(under)) {
        if (label->isShown() && label->getString() == text)
            found = label;
    }
    return found;
}

MenuItem* TestGame::findButton(std::string_view textOrImage) const
{
    MenuItem* found = nullptr;
    for (MenuItem* button : findAll<MenuItem>()) {
        // Either a shown label with this text or a sprite with this image will do, anywhere below
        // the button. The button itself must be shown.
        bool carriesIt = findLabel(textOrImage, button) != nullptr;
        for (const Sprite* sprite : findAll<Sprite>(button))
            carriesIt = carriesIt || sprite->getImage() == textOrImage;
        if (carriesIt && button->isShown())
            found = button;
    }
    return found;
}

PopUpManager* TestGame::popUps() const
{
    return find<PopUpManager>();
}

bool TestGame::saveScreenshot(const std::string& path)
{
    // Draws the scene and then the overlay above it onto a canvas of its own, without running a
    // step, so the game does not move on.
    Canvas canvas;
    director().getRunningScene()->visit(canvas, {});
    runtime->overlay().draw(canvas);
    // Switched on only for the saving, and off afterwards whatever it was before.
    platform->rendersImages = true;
    const bool saved = platform->saveImage(canvas, path);
    platform->rendersImages = false;
    return saved;
}

// Visits a node before its children. Without `under` it starts at the running scene, and does
// nothing if there is none. `visit` must not add or remove children of the nodes being walked, as
// their lists are in use.
void TestGame::forEachNode(Node* under, const std::function<void(Node&)>& visit)
{
    Node* root = under ? under : director().getRunningScene();
    if (!root)
        return;
    visit(*root);
    for (const Ref<Node>& child : root->getChildren())
        forEachNode(child.get(), visit);
}

void TestGame::send(InputEvent event)
{
    platform->inject(std::move(event));
    // Gives each event a step of its own, so that two events sent in a row never fall into the
    // same frame.
    step();
}

Vec2 screenCentreOf(const Node& node)
{
    // The centre is taken in the node's own coordinates and then converted, so the position and
    // scale of its parents are accounted for.
    return node.toWorldSpace(node.getContentSize().centre());
}

} // namespace quillo
