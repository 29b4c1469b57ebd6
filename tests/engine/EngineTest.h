/*
 * Gives engine tests a launched engine without a real screen, and a journal in which probes, notes
 * and application callbacks leave their entries in order. A test sends input or steps the engine,
 * then compares the journal's text with what it expects. The fixture is itself the application
 * that the engine launches, and start() may be called again to replace the engine while platform,
 * folder and journal stay.
 */
#pragma once

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/app/Engine.h"
#include "engine/platform/headless/HeadlessPlatform.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>

namespace engine {

// GoogleTest finds this overload by argument-dependent lookup and uses it to print points in
// failure messages.
inline void PrintTo(Vec2 point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

MATCHER_P(IsNear, point, "")
{
    return arg.distanceTo(point) < 0.01F;
}

/// What happened, in order.
class Journal {
public:
    void add(const std::string& entry) { m_text += (m_text.empty() ? "" : " ") + entry; }
    /// The entries since the last call, separated by blanks.
    std::string take() { return std::exchange(m_text, {}); }

private:
    std::string m_text;
};

/// A node that writes its input and its end into a journal.
class Probe : public Node {
public:
    Probe(Journal& journal, std::string name) : m_journal(journal), m_name(std::move(name))
    {
        setTouchEnabled(true);
        setKeyEnabled(true);
    }

    ~Probe() override
    {
        // The base Node is still whole at this point, so the callback may call its methods on this
        // probe.
        m_journal.add("~" + m_name);
        if (onFreed)
            onFreed();
    }

    bool onTouchBegan(const Touch&) override
    {
        hear("began");
        return claims;
    }
    void onTouchMoved(const Touch& touch) override { moves.push_back(touch.location); }
    void onTouchEnded(const Touch&) override { hear("ended"); }
    void onTouchCancelled(const Touch&) override { hear("cancelled"); }
    void onKeyReleased(Key) override { hear("key"); }

    bool claims = true;
    Callback onInput;
    Callback onFreed;
    std::vector<Vec2> moves;

private:
    void hear(const std::string& what)
    {
        // The callback runs before the entry is written, and the entry needs the members, so the
        // probe has to outlive a callback that removes it.
        if (onInput)
            onInput();
        m_journal.add(m_name + "." + what);
    }

    // Refers to the fixture's journal, which must outlive the probe.
    Journal& m_journal;
    std::string m_name;
};

/// A launched engine on the headless platform, with an empty scene and a writable folder of its own.
class EngineTest : public testing::Test, private Application {
public:
    using Kind = InputEvent::Kind;

    EngineTest() : folder(testing::TempDir() + "quillo-engine-XXXXXX")
    {
        // mkdtemp replaces the six X characters in place, so folder holds the real path from here
        // on.
        EXPECT_TRUE(mkdtemp(folder.data()));
        start();
    }

    ~EngineTest() override
    {
        // The engine goes first, while the folder, the platform and the journal it may still use
        // exist.
        engine.reset();
        std::filesystem::remove_all(folder);
    }

    void start()
    {
        // emplace destroys a running engine before it builds the next, so the two never overlap.
        engine.emplace(platform, Engine::Folders{QUILLO_ASSET_DIR, folder});
        engine->launch(*this);
    }

    // Fetch this anew after a replacement; a reference kept from before may point to a freed
    // scene.
    static Scene& scene() { return *director().getRunningScene(); }

    Probe* addProbe(Node& parent, const std::string& name, const Placement& placement = {})
    {
        return parent.addChild(make<Probe>(journal, name), placement);
    }

    Callback note(std::string entry)
    {
        return [this, entry = std::move(entry)] { journal.add(entry); };
    }

    Action say(std::string entry) { return act::call(note(std::move(entry))); }

    void step(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            engine->step();
    }

    void send(InputEvent event)
    {
        platform.inject(std::move(event));
        step();
    }

    void tap(Vec2 location = {})
    {
        send({Kind::TouchBegan, location});
        send({Kind::TouchEnded, location});
    }

    void press(Key key)
    {
        send({.kind = Kind::KeyPressed, .key = key});
        send({.kind = Kind::KeyReleased, .key = key});
    }

    Journal journal;
    std::string folder;
    HeadlessPlatform platform;
    std::optional<Engine> engine;

private:
    SurfaceAttributes surfaceAttributes() const override { return {}; }

    bool onLaunch() override
    {
        director().replaceScene(make<Scene>());
        return director().openView("Test");
    }

    void onEnterBackground() override { journal.add("background"); }
    void onEnterForeground() override { journal.add("foreground"); }
};

} // namespace engine
