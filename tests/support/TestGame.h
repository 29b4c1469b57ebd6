#pragma once

#include "core/Prelude.h"
#include "engine/app/Director.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "support/ScriptedHost.h"

#include <ctime>
#include <memory>

namespace engine {
class Engine;
}

namespace quillo {

class GameApplication;
class PopUp;
class PopUpManager;

/// The whole game on the headless platform, with a scripted host, a set clock and seed, and a data folder of its own.
/// It is played as a player would: by taps at design points and the back key.
class TestGame {
public:
    /// Sunday 15 June 2025, noon. The time zone is UTC.
    static constexpr std::time_t StartTime = 1749988800;
    static constexpr int StepsPerSecond = 60;

    TestGame();
    virtual ~TestGame();

    // The process. `prepare` may change the store after the launch has seeded it and before the splash reads it.

    /// Leaves the game at the start of its splash. A game that is still running is killed first.
    void launch(const Callback& prepare = {});
    /// Launches and waits until the main menu's intro is over, whatever pop-up that opens.
    void launchToMenu(const Callback& prepare = {});
    /// The same for a player who is past the first run and has neither bonus nor spin due, so that no pop-up opens.
    void launchAsRegular(const Callback& prepare = {});
    /// Gives this game assets of its own, with one file replaced or, without a content, missing. The first call must
    /// come before the launch.
    void replaceAsset(const std::string& name, const std::optional<std::string>& content);
    /// Ends the game without warning; what it had not flushed or saved is lost.
    void kill();
    void enterBackground();
    void enterForeground();

    // Time. Steps do not move the calendar clock.

    void step(int count = 1);
    /// Called after each step, wherever it is taken: by a wait, a tap or a wait for a condition.
    Callback afterEachStep;
    void wait(double seconds);
    /// Steps until the condition holds. False if it did not within that much play time.
    bool waitUntil(const std::function<bool()>& condition, double seconds = 30);
    static void advanceClock(std::time_t seconds);

    // Input. Each of these takes the steps that deliver it.

    void tap(Vec2 point);
    /// Taps the middle of the node, wherever that is on screen.
    void tap(const Node& node);
    void drag(const std::vector<Vec2>& path);
    /// A finger that stays down until touchUp(), over whatever changes on screen meanwhile.
    void touchDown(Vec2 point);
    void touchUp(Vec2 point);
    void pressKey(Key key);
    void pressBack() { pressKey(Key::Back); }
    void type(std::string_view text);
    /// Taps findButton(textOrImage). False if there is none.
    bool tryPress(std::string_view textOrImage);

    // Looking at the running scene.

    /// In drawing order, shown or not.
    template <class T>
    std::vector<T*> findAll(Node* under = nullptr) const
    {
        std::vector<T*> found;
        forEachNode(under, [&found](Node& node) {
            if (auto* match = dynamic_cast<T*>(&node))
                found.push_back(match);
        });
        return found;
    }
    /// The front-most one, or null.
    template <class T>
    T* find(Node* under = nullptr) const
    {
        const std::vector<T*> found = findAll<T>(under);
        return found.empty() ? nullptr : found.back();
    }
    /// The front-most shown label with this text, or null.
    Label* findLabel(std::string_view text, Node* under = nullptr) const;
    bool shows(std::string_view text) const { return findLabel(text) != nullptr; }
    /// The front-most shown button that carries this text or picture, or null.
    MenuItem* findButton(std::string_view textOrImage) const;
    /// The screen's manager; null on a screen without one.
    PopUpManager* popUps() const;

    /// Draws the screen through the real renderer into a PNG.
    bool saveScreenshot(const std::string& path);

    ScriptedHost script;
    /// These two take effect at the next launch.
    Size frameSize{768, 1024};
    std::string assetFolder;
    const std::string dataFolder;
    /// A new one for each launch.
    std::unique_ptr<HeadlessPlatform> platform;
    std::unique_ptr<Engine> runtime;

private:
    static void forEachNode(Node* under, const std::function<void(Node&)>& visit);
    void send(InputEvent event);

    std::unique_ptr<GameApplication> m_application;
};

/// Where the middle of a node is on screen.
Vec2 screenCentreOf(const Node& node);

/// Sets every global back to what a new process has.
void resetGlobals();

} // namespace quillo
