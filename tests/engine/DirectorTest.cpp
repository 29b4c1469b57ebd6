/*
 * Drives scene changes, transitions, the real-time loop, shutdown and screen captures through a
 * headless engine, and checks the order of what happened as one journal string. Probes and notes
 * write into that journal and take() empties it, so an expectation covers just the time since the
 * previous take(). Tests that count steps use step(), where 60 steps make one second of engine
 * time, and tap() and press() take two steps apiece as well. Tests about pacing go through
 * runFrame() and the platform's clock instead.
 */
#include "EngineTest.h"

#include "engine/input/Events.h"
#include "engine/render/Renderer.h"
#include "engine/render/Spans.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Store.h"

namespace engine {
namespace {

class DirectorTest : public EngineTest {
public:
    Ref<Scene> sceneWith(const std::string& probe)
    {
        Ref<Scene> made = make<Scene>();
        addProbe(*made, probe)->listen("Ping", note(probe + ".ping"));
        return made;
    }

    // A replacement takes effect at the end of a step, so the step here makes the new scene the
    // running one before this returns.
    void show(const std::string& probe)
    {
        director().replaceScene(sceneWith(probe));
        step();
    }

    /// Runs the real-time loop until the platform's clock has moved on by `seconds`, with the host waiting for it, so
    /// that every step is taken in time.
    void runFor(double seconds)
    {
        // The millisecond of slack keeps a rounding error in the clock from costing one turn more.
        const double end = platform.now() + seconds - 0.001;
        while (platform.now() < end)
            ASSERT_TRUE(engine->runFrame(true));
    }

    void countSteps()
    {
        scene().schedule([this](float) { ++steps; });
    }

    int steps = 0;
};

TEST_F(DirectorTest, TheLastReplacementOfAFrameWinsAtItsEnd)
{
    show("old");
    scene().runAction(act::call([this] {
        director().replaceScene(sceneWith("loser"));
        director().replaceScene(sceneWith("winner"));
        dispatchEvent("Ping");
    }));
    scene().schedule([this](float) { journal.add("selector"); });
    step();
    dispatchEvent("Ping");
    // Inside the action the old scene is still running, so it answers the first Ping. The loser is
    // displaced by the second call but freed after the action has returned, and the selector of
    // the same step still runs before the old scene goes.
    EXPECT_EQ(journal.take(), "old.ping ~loser selector ~old winner.ping");
}

TEST_F(DirectorTest, BothScenesRunDuringATransitionButGetNoInput)
{
    show("old");
    Ref<Scene> next = sceneWith("new");
    next->runAction(act::after(0.1F, note("new.action")));
    scene().runAction(act::after(0.2F, note("old.action")));
    director().replaceScene(std::move(next), Transition::slideFromRight(0.5F));

    tap();
    press(Key::Back);
    dispatchEvent("Ping");
    // tap() and press() have taken four steps, so these 26 make 30, the full 0.5 s. The transition
    // is still on then and ends with the 31st step.
    step(26);
    EXPECT_EQ(journal.take(), "old.ping new.ping new.action old.action");
    EXPECT_TRUE(director().isChangingScene());
    step();
    EXPECT_FALSE(director().isChangingScene());
    tap();
    EXPECT_EQ(journal.take(), "~old new.began new.ended");
}

TEST_F(DirectorTest, OnlyTheIncomingSceneMayReplaceDuringATransition)
{
    show("old");
    const Callback replaceAgain = [this] { director().replaceScene(sceneWith("refused")); };
    scene().runAction(act::after(0.1F, replaceAgain));
    scene().listen("Answer", replaceAgain);
    // The old scene's action sends the event, but the listener that asks for the replacement
    // belongs to the incoming scene, so the request is accepted.
    scene().runAction(act::after(0.2F, [] { dispatchEvent("Leave"); }));
    Ref<Scene> next = sceneWith("new");
    next->listen("Leave", [this] { director().replaceScene(sceneWith("third")); });
    director().replaceScene(std::move(next), Transition::crossFade(0.5F));

    step(6);
    dispatchEvent("Answer");
    // 0.1 s is six steps, so one refusal comes from the action and the other from the listener. A
    // refused scene is freed, not kept for later.
    EXPECT_EQ(journal.take(), "~refused ~refused");
    step(6);
    tap();
    EXPECT_EQ(journal.take(), "~old ~new third.began third.ended");
}

TEST_F(DirectorTest, ASlideEntersFromItsSideAndHidesWhatWaitsOffScreen)
{
    const auto edges = [] {
        Canvas canvas;
        stage().scenes.draw(canvas);
        Renderer renderer(director().getDesignSize(), {96, 128});
        renderer.render(canvas);
        return std::pair(*renderer.frame().at(0, 64), *renderer.frame().at(95, 64));
    };
    const auto sceneOf = [](Color color) {
        Ref<Scene> made = make<Scene>();
        made->addChild(make<ColorLayer>(color));
        // These neighbours lie just outside the scene and would slide into view with it, so a
        // yellow edge pixel means that content off the screen was drawn.
        for (const float x : {-768.0F, 768.0F})
            made->addChild(make<ColorLayer>(colors::Yellow), {.at = {x, 0}});
        return made;
    };
    const Pixel outgoing = spans::premultiplied(colors::Red);
    const Pixel incoming = spans::premultiplied(colors::Green);

    for (const auto& [transition, halfWay] :
         {std::pair(Transition::slideFromLeft(0.5F), std::pair(incoming, outgoing)),
          std::pair(Transition::slideFromRight(0.5F), std::pair(outgoing, incoming))}) {
        director().replaceScene(sceneOf(colors::Red));
        step();
        director().replaceScene(sceneOf(colors::Green), transition);
        // Fifteen of 30 steps put the slide half way, with one scene at each edge; the 16 that
        // follow make 31 and end it.
        step(15);
        EXPECT_EQ(edges(), halfWay);
        step(16);
        EXPECT_EQ(edges(), std::pair(incoming, incoming));
    }
}

TEST_F(DirectorTest, ManySceneChangesLeaveNothingBehind)
{
    const auto token = std::make_shared<int>();
    for (int i = 0; i < 1000; ++i) {
        Ref<Scene> next = make<Scene>();
        Node* node = next->addChild(make<Node>());
        node->runAction(act::repeatForever(act::after(1, [token] {})));
        node->schedule([token](float) {});
        // The listener holds a reference to its own node, a cycle that is broken only if the
        // node's listeners are dropped when its scene goes.
        node->listen("Ping", [token, self = Ref(node)] {});
        // The fades last 0, 1, 2 or 3 sixtieths of a second, so the longest is still under way
        // when the next replacement comes two steps later.
        director().replaceScene(std::move(next), Transition::crossFade(static_cast<float>(i % 4) / 60));
        step(2);
    }
    show("last");
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(DirectorTest, AStillScreenIsNotDrawnAgain)
{
    Node* layer = scene().addChild(make<ColorLayer>(colors::Red));
    // This action keeps running without changing anything visible, which must not be a reason to
    // present a frame.
    layer->runAction(act::repeatForever(act::delay(0.1F)));
    runFor(1);
    EXPECT_EQ(platform.framesPresented, 1);

    layer->setOpacity(100);
    runFor(1);
    EXPECT_EQ(platform.framesPresented, 2);
    platform.inject({Kind::Exposed});
    runFor(1);
    EXPECT_EQ(platform.framesPresented, 3);
}

/// Counts how often it is recorded.
class CountedNode : public Node {
public:
    int draws = 0;

protected:
    void draw(Canvas&, const DrawState&) override { ++draws; }
};

TEST_F(DirectorTest, AStillPictureIsNotRecordedAndTheLoopWakesOnlyForWhatIsScheduled)
{
    auto* counted = scene().addChild(make<CountedNode>());
    const auto turnsIn = [&](double seconds, bool hostWaits = false) {
        int turns = 0;
        for (const double end = platform.now() + seconds - 0.001; platform.now() < end; ++turns)
            EXPECT_TRUE(engine->runFrame(hostWaits));
        return turns;
    };
    turnsIn(1);
    const int draws = counted->draws;
    // 21 turns in ten seconds is about one every half second.
    EXPECT_LE(turnsIn(10), 21) << "nothing is scheduled";
    engine->runFrame(true);
    countSteps();
    const double since = platform.now();
    turnsIn(1);
    EXPECT_LE(turnsIn(10), 21) << "a selector polls";
    engine->runFrame(true);
    // About 11 seconds have passed in a few dozen turns, so a single turn has to take some 30
    // steps to reach the expected 660 or so.
    EXPECT_NEAR(steps, 60 * (platform.now() - since), 1) << "the steps that waited are taken all the same";
    counted->runAction(act::repeatForever(act::delay(0.1F)));
    turnsIn(1);
    // 150 turns in ten seconds is one for every four steps.
    EXPECT_NEAR(turnsIn(10), 150, 2) << "an action may start to move something";
    EXPECT_NEAR(turnsIn(1, true), 60, 1) << "the host waits for the next frames";
    EXPECT_EQ(counted->draws, draws);

    platform.inject({Kind::Exposed});
    turnsIn(0.1);
    counted->setOpacity(100);
    turnsIn(0.1);
    EXPECT_EQ(counted->draws, draws + 2);
}

TEST_F(DirectorTest, SlowFramesAreMadeUpForButStallsAndPausesAreNot)
{
    countSteps();
    runFor(1);
    EXPECT_EQ(steps, 60);
    platform.sleep(0.05);
    // 0.95 s alone would give 57 steps; the three missed during the sleep of 0.05 s bring it to
    // 60.
    runFor(0.95);
    EXPECT_EQ(steps, 120);

    // Five seconds would be 300 steps. They are dropped, and the next second adds its usual 60.
    platform.sleep(5);
    runFor(1);
    EXPECT_EQ(steps, 180);

    director().stopAnimation();
    runFor(2);
    director().startAnimation();
    platform.inject({Kind::Background});
    platform.inject({Kind::Background});
    runFor(2);
    platform.inject({Kind::Foreground});
    runFor(1);
    EXPECT_EQ(steps, 240);
    EXPECT_EQ(journal.take(), "background foreground");
}

TEST_F(DirectorTest, EveryEndRunsTheBackgroundHandlerOnceAndSavesTheStore)
{
    const Callback ends[] = {
        [&] { platform.inject({Kind::Quit}); },
        [&] { platform.inject({Kind::Background}), platform.inject({Kind::Quit}); },
        [&] { scene().runAction(act::call([] { director().end(); })); },
    };
    int run = 0;
    for (const Callback& end : ends) {
        store().setInt("Run", ++run);
        end();
        EXPECT_FALSE(engine->runFrame());
        EXPECT_EQ(journal.take(), "background");
        // The new engine works on the same folder, so it finds the value only if the old one saved
        // it. The number changes each time, so an earlier save cannot pass for this one.
        start();
        EXPECT_EQ(store().getInt("Run"), run);
    }
}

TEST_F(DirectorTest, ACaptureReportsLaterUnlessItsNodeHasGone)
{
    platform.rendersImages = true;
    const auto report = [this](bool succeeded, const std::string& path) {
        journal.add(succeeded && std::filesystem::exists(path) ? "written" : "failed");
    };
    Node* leaving = scene().addChild(make<Node>());
    director().captureScreen("kept.png", scene(), report);
    // The report is tied to the node passed here: once that has left the scene the image is still
    // written, but the report is not called.
    director().captureScreen("dropped.png", *leaving, report);
    director().captureScreen("no/such/folder.png", scene(), report);
    leaving->removeFromParent();
    EXPECT_EQ(journal.take(), "");

    step(2);
    EXPECT_EQ(journal.take(), "written failed");
    EXPECT_TRUE(std::filesystem::exists(folder + "/dropped.png"));
}

} // namespace
} // namespace engine
