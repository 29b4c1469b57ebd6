/*
 * Checks what a node does by itself and in a tree: transforms, drawing order, inherited looks, and
 * its actions, selectors and listeners. Much of it concerns lifetime, as callbacks remove the
 * nodes they run on and destructors call back into an engine that is shutting down. Swatches
 * report drawing and probes report input and destruction, so the journal shows both the order of
 * calls and the moment a node is freed.
 */
#include "EngineTest.h"

#include "engine/input/Events.h"
#include "engine/scene/Menu.h"
#include "engine/storage/Store.h"

namespace engine {
namespace {

using NodeTest = EngineTest;

/// Notes when it is drawn, and with which colour.
class Swatch final : public Node {
public:
    explicit Swatch(Callback onDraw = {}) : m_onDraw(std::move(onDraw)) {}

    Color drawnWith;

private:
    void draw(Canvas&, const DrawState& state) override
    {
        drawnWith = state.color;
        if (m_onDraw)
            m_onDraw();
    }

    Callback m_onDraw;
};

TEST_F(NodeTest, TransformsCountFromTheParentsCornerAndTurnClockwise)
{
    Node* parent = scene().addChild(make<Node>(), {.at = {300, 400}, .anchor = {0.5, 0.5}, .scale = 2, .rotation = 90});
    parent->setContentSize({100, 40});
    const Node* child = parent->addChild(make<Node>(), {.at = {100, 20}});

    // The child is 50 units right of the parent's centre. Scale 2 makes that 100, and a quarter
    // turn clockwise points it down, from (300, 400) to (300, 300).
    EXPECT_THAT(child->toWorldSpace({}), IsNear(Vec2{300, 300}));
    EXPECT_THAT(parent->toNodeSpace({300, 300}), IsNear(Vec2{100, 20}));
    const Rect box = parent->getBoundingBox();
    // The 100 by 40 node is 200 by 80 after scaling and stands 80 wide and 200 high after the
    // turn, centred on (300, 400).
    EXPECT_THAT(box.origin, IsNear(Vec2{260, 300}));
    EXPECT_THAT(box.centre(), IsNear(Vec2{300, 400}));

    parent->setScale({-1, 1});
    // Mirrored at full size, the turned node reaches from 350 to 450 in height.
    EXPECT_TRUE(parent->covers({300, 449}));
    // A scale of zero cannot be inverted, so not even the node's own position counts as covered.
    parent->setScale(0);
    EXPECT_FALSE(parent->covers({300, 400}));
}

TEST_F(NodeTest, ALayerAddsNoOffsetAndScalesAboutItsMiddle)
{
    Layer* layer = scene().addChild(make<Layer>());
    EXPECT_EQ(layer->toWorldSpace({10, 20}), Vec2(10, 20));
    layer->place({.at = {5, 0}, .scale = 0.5});
    // These values fit a layer of 768 by 1024: halving it about its middle moves the corner by 192
    // and 256, and the offset adds 5.
    EXPECT_EQ(layer->toWorldSpace({}), Vec2(197, 256));
}

TEST_F(NodeTest, ChildrenDrawByZThenInTheOrderAdded)
{
    Node* parent = scene().addChild(make<Swatch>(note("parent")));
    Node* first = parent->addChild(make<Swatch>(note("first")), {.z = 2});
    parent->addChild(make<Swatch>(note("second")));
    parent->addChild(make<Swatch>(note("under")), {.z = -1});
    parent->addChild(make<Node>(), {.visible = false})->addChild(make<Swatch>(note("hidden")));
    engine->draw();
    EXPECT_EQ(journal.take(), "under parent second first");

    // With equal z the order of adding decides, so the first child goes before the second although
    // its z was changed later.
    first->setZOrder(0);
    engine->draw();
    EXPECT_EQ(journal.take(), "under parent first second");
}

TEST_F(NodeTest, OnlyAMenuItemPassesItsLooksDown)
{
    const Placement dimmed{.tint = {255, 128, 0}, .opacity = 128};
    const auto faceUnder = [](Node* top) {
        return top->addChild(make<Node>(), {.opacity = 0})->addChild(make<Swatch>(), {.tint = {100, 100, 100}});
    };
    const Swatch* plain = faceUnder(scene().addChild(make<Node>(), dimmed));
    const Swatch* button = faceUnder(scene().addChild(make<MenuItem>(nullptr), dimmed));
    engine->draw();
    EXPECT_EQ(plain->drawnWith, Color(100, 100, 100, 255));
    // Green is 100 * 128 / 255, cut to 50. The opacity of 0 on the node in between is not passed
    // on, or nothing would be left of 128.
    EXPECT_EQ(button->drawnWith, Color(100, 50, 0, 128));
}

TEST_F(NodeTest, DutiesWaitForTheSceneAndEndWithTheSubtree)
{
    const Ref<Node> branch = make<Node>();
    Node* leaf = branch->addChild(make<Node>());
    leaf->runAction(act::repeatForever(say("action")));
    leaf->schedule([this](float) { journal.add("selector"); });
    leaf->listen("Ping", note("event"));
    const auto exercise = [this] {
        step();
        dispatchEvent("Ping");
        return journal.take();
    };

    EXPECT_EQ(exercise(), "");
    scene().addChild(branch);
    EXPECT_EQ(exercise(), "action selector event");
    branch->removeFromParent();
    // The branch is back before a step has run, yet its duties are gone: leaving the scene ends
    // them at once, and returning does not revive them.
    scene().addChild(branch);
    EXPECT_EQ(exercise(), "");
}

TEST_F(NodeTest, NothingIsFreedUnderACallbackOfAnyKind)
{
    using Trigger = std::function<void(Probe&, const Callback&)>;
    const Trigger triggers[] = {
        [&](Probe& probe, const Callback& body) { probe.runAction(act::call(body)); },
        [&](Probe& probe, const Callback& body) { probe.schedule([body](float) { body(); }); },
        [&](Probe& probe, const Callback& body) {
            probe.listen("Answer", body);
            dispatchEvent("Answer");
        },
        [&](Probe& probe, const Callback& body) {
            probe.onInput = body;
            tap();
        },
        [&](Probe& probe, const Callback& body) {
            probe.onInput = body;
            press(Key::Back);
        },
    };
    for (const Trigger& trigger : triggers) {
        Probe* popUp = addProbe(scene(), "popUp");
        trigger(*addProbe(*popUp, "button"), [&] {
            popUp->removeFromParent();
            // No reference is held here, so this call relies on the engine keeping the removed
            // pop-up until the callback has returned.
            popUp->removeAllChildren();
            journal.add("returned");
        });
        step();
        // For input the probe writes its own entry after the callback, hence the optional middle
        // part. The pop-up and its button are freed after that.
        EXPECT_THAT(journal.take(), testing::MatchesRegex("returned (button[.][a-z]+ )?~popUp ~button"));
    }
}

TEST_F(NodeTest, EventsNestWhileListenersComeAndGo)
{
    Node* first = scene().addChild(make<Node>());
    Node* second = scene().addChild(make<Node>());
    first->listen("Outer", [&] {
        dispatchEvent("Inner");
        second->removeFromParent();
        first->removeFromParent();
        // A listener added during a dispatch hears the next one, not this one.
        scene().listen("Outer", note("added"));
    });
    second->listen("Inner", note("inner"));
    second->listen("Outer", note("removed"));
    scene().listen("Outer", note("last"));

    dispatchEvent("Outer");
    EXPECT_EQ(journal.take(), "inner last");
    dispatchEvent("Outer");
    EXPECT_EQ(journal.take(), "last added");
}

TEST_F(NodeTest, DestructorsMayUseTheServicesWhileTheEngineEnds)
{
    const auto addUser = [this](Node& parent) {
        Probe* probe = addProbe(parent, "user");
        probe->addChild(make<Node>())->runAction(act::delay(5));
        // The callback holds a plain pointer, since a reference to its own probe would keep it
        // from ever being freed.
        probe->onFreed = [probe] {
            probe->removeAllChildren();
            probe->stopAllActions();
            audio().stopAllEffects();
            dispatchEvent("Gone");
            store().setInt("Freed", store().getInt("Freed") + (director().hasView() ? 1 : 0));
            store().flush();
        };
    };
    // One each in the outgoing, the running and the waiting scene, and one that only a callback holds.
    addUser(scene());
    for (int i = 0; i < 2; ++i) {
        step();
        Ref<Scene> next = make<Scene>();
        addUser(*next);
        // The second round's step puts the first new scene into its fade, so this call then leaves
        // the second one waiting.
        director().replaceScene(std::move(next), Transition::crossFade(1));
    }
    Ref<Node> captive = make<Node>();
    addUser(*captive);
    // The reference is taken before the pointer moves into the listener, which leaves the node
    // held by nothing but itself.
    Node& self = *captive;
    self.listen("Never", [captive = std::move(captive)] {});
    const Ref<Node> survivor = make<Node>();
    survivor->runAction(act::delay(1));

    start();
    // Starting anew has destroyed the old engine. Four means that each user was freed, with a view
    // still open and the store still able to save.
    EXPECT_EQ(store().getInt("Freed"), 4);
    // The survivor and its unfinished action are now freed after the engine, not before it.
    engine.reset();
}

} // namespace
} // namespace engine
