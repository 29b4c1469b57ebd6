/*
 * Sends touches and keys through the engine and checks which probes hear them and in what order. A
 * touch that a probe has claimed stays with it until it ends or is cancelled, while a key goes on
 * to the others. The tests build a small tree of probes, interrupt or block parts of it, and read
 * the journal.
 */
#include "EngineTest.h"

#include "engine/overlay/Overlay.h"

namespace engine {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ATouchGoesFrontToBackUntilClaimedAndAKeyToAll)
{
    addProbe(scene(), "back", {.z = -1});
    Probe* parent = addProbe(scene(), "parent");
    addProbe(*parent, "under", {.z = -1});
    addProbe(*parent, "top", {.z = 1})->claims = false;
    addProbe(*parent, "over")->claims = false;
    parent->claims = false;

    tap();
    // The order is the reverse of drawing: children at z 1 and 0, then the parent, then its child
    // at z -1. That child claims the touch, so it alone hears the end and nothing reaches the
    // back.
    EXPECT_EQ(journal.take(), "top.began over.began parent.began under.began under.ended");
    parent->setTouchBlocked(true);
    tap();
    EXPECT_EQ(journal.take(), "back.began back.ended");
    press(Key::Back);
    EXPECT_EQ(journal.take(), "top.key over.key parent.key under.key back.key");
}

TEST_F(InputTest, AFastDragGetsPointsInBetween)
{
    const Probe* probe = addProbe(scene(), "probe");
    send({Kind::TouchBegan, {100, 100}});
    send({Kind::TouchMoved, {500, 100}});
    send({Kind::TouchEnded, {500, 333}});

    Vec2 last{100, 100};
    // The 400 units of the first move, in gaps below 20, need at least 21 points. The way to the
    // end of the touch is filled in as well.
    for (const Vec2 point : probe->moves)
        EXPECT_LT(std::exchange(last, point).distanceTo(point), 20);
    EXPECT_THAT(probe->moves, testing::Contains(Vec2(500, 100)));
    EXPECT_EQ(last, Vec2(500, 333));
}

TEST_F(InputTest, AnInterruptedTouchIsCancelledOnceAndNeverEnds)
{
    Node* parent = scene().addChild(make<Node>());
    const Probe* probe = addProbe(*parent, "probe");
    const std::pair<Callback, Callback> interruptions[] = {
        {[&] { parent->setTouchBlocked(true); }, [&] { parent->setTouchBlocked(false); }},
        {[&] {
             engine->overlay().showSheet({"Title", {}, {"OK"}});
         },
         [&] { engine->overlay().closeSheet(); }},
        {[&] { platform.inject({Kind::Background}); }, [&] { platform.inject({Kind::Foreground}); }},
        {[&] { director().replaceScene(make<Scene>(), Transition::crossFade(1)); }, [] {}},
    };
    for (const auto& [interrupt, resume] : interruptions) {
        send({Kind::TouchBegan});
        interrupt();
        step();
        resume();
        send({Kind::TouchMoved, {5, 5}});
        send({Kind::TouchEnded, {5, 5}});
        EXPECT_THAT(journal.take(), testing::MatchesRegex("probe.began probe.cancelled( background foreground)?"));
        EXPECT_TRUE(probe->moves.empty());
    }
}

TEST_F(InputTest, ASheetHoldsTheGameStill)
{
    addProbe(scene(), "probe")->runAction(say("stepped"));
    engine->overlay().showSheet({"Title", {}, {"OK"}});
    tap();
    press(Key::Back);
    EXPECT_EQ(journal.take(), "");

    engine->overlay().closeSheet();
    step();
    EXPECT_EQ(journal.take(), "stepped");
}

} // namespace
} // namespace engine
