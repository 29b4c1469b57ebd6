/*
 * Pins down how timed actions on scene nodes behave: how many frames they take, in what order they
 * call, and where they leave the node. Each test gives a node one or more actions, steps the scene
 * by hand at 60 steps a second, and then reads either the node or the journal. The journal gathers
 * words in the order of the calls and is emptied when taken, so each reading covers only what came
 * since the last.
 */
#include "EngineTest.h"

#include <cmath>

namespace engine {
namespace {

using namespace act;

class ActionTest : public EngineTest {
public:
    /// How many steps pass until something is written to the journal.
    int stepsToNextEntry()
    {
        // The journal is looked at before each step, so an entry already waiting gives 0. An
        // action that never writes gives 1000 instead of hanging the test.
        int steps = 0;
        for (; steps < 1000 && journal.take().empty(); ++steps)
            step();
        return steps;
    }

    Node* node = scene().addChild(make<Node>());
};

TEST_F(ActionTest, RoundingAndCompositionCostNoFrame)
{
    // Forty delays of 0.025 s are one and a half frames each, yet together take exactly 60 because
    // leftover time passes to the next round. A zero delay still needs the step that runs it.
    const std::pair<Action, int> cases[] = {
        {delay(0.5F), 30},
        {delay(0.1F), 6},
        {delay(0.3F), 18},
        {delay(10), 600},
        {delay(0), 1},
        {repeat(delay(0.025F), 40), 60},
        {sequence({delay(0), call({}), {}, delay(0.01F), delay(0.01F), delay(0.08F)}), 6},
        {spawn({delay(0.2F), easeElasticOut(moveBy(0.5F, {1, 1}))}), 30},
    };
    for (const auto& [action, steps] : cases) {
        node->runAction(sequence({action, say("done")}));
        EXPECT_EQ(stepsToNextEntry(), steps);
    }
}

TEST_F(ActionTest, WhatStartsDuringAStepGetsNoneOfItsTime)
{
    const Ref<Node> waiting = make<Node>();
    float selectorTime = 0;
    node->runAction(call([&] {
        scene().addChild(waiting);
        node->runAction(after(0.5F, note("fresh")));
        node->schedule([&](float dt) { selectorTime += dt; });
    }));
    waiting->runAction(after(0.5F, note("waiting")));

    // The call itself uses up the first of these steps, which leaves 29 for what it started. Half
    // a second needs 30, so both notes come one step later.
    step(30);
    EXPECT_EQ(journal.take(), "");
    step();
    EXPECT_EQ(journal.take(), "waiting fresh");
    EXPECT_NEAR(selectorTime, 0.5, 1e-4);
}

TEST_F(ActionTest, AStepRunsInputThenActionsInStartingOrderThenSelectors)
{
    Node* other = addProbe(scene(), "probe", {.z = -1});
    node->schedule([this](float) { journal.add("selector"); });
    // Due at 0.015 s, this still comes before the note due at 0.001 s: both fall within one step
    // of 0.0167 s, where the order of starting decides.
    node->runAction(after(0.015F, note("first")));
    other->runAction(after(0.001F, note("second")));
    node->runAction(say("third"));

    send({Kind::TouchBegan});
    EXPECT_EQ(journal.take(), "probe.began first second third selector");
}

TEST_F(ActionTest, NoCallIsSkippedOrDoubled)
{
    // An elastic curve swings past its end or before its start and back again, so the same calls
    // are crossed more than once but may be made only once.
    const Action body = sequence({say("a"), moveBy(0.25F, {1, 0}), say("b"), moveBy(0.25F, {1, 0}), say("c")});
    const std::pair<Action, std::string> cases[] = {
        {repeat(body, 2), "a b c a b c"},
        {easeElasticOut(body), "a b c"},
        {easeElasticIn(repeat(body, 2)), "a b c a b c"},
        {repeat(after(0.001F, note("x")), 3), "x x x"},
        {repeat(say("x"), 3), "x x x"},
        {repeat(say("x"), 0), ""},
        {spawn({after(0.2F, note("late")), say("start"), delay(0.5F)}), "start late"},
    };
    for (const auto& [action, calls] : cases) {
        node->runAction(action);
        step(90);
        EXPECT_EQ(journal.take(), calls);
    }
}

TEST_F(ActionTest, AnEndlessInstantRunsOnceAStep)
{
    // An action without length would otherwise repeat forever inside a single step.
    node->runAction(repeatForever(say("x")));
    step(3);
    EXPECT_EQ(journal.take(), "x x x");
}

TEST_F(ActionTest, EasesFollowTheirCurvesAndEndExactlyOnTarget)
{
    // The odd fractions are there for the exact comparison at the end: adding a rounded difference
    // to 0.1 need not give 0.7.
    const Vec2 target{100, 0.7F};
    const Action move = moveTo(1, target);
    const std::pair<Action, float> halfWay[] = {
        {easeIn(move, 2), 25},         {easeOut(move, 2), 70.71F},         {easeSineIn(move), 29.29F},
        {easeSineOut(move), 70.71F},   {easeSineInOut(move), 50},          {easeElasticOut(move), 101.56F},
        {easeElasticIn(move), -1.56F}, {easeElasticOut(move, 1), 103.13F},
    };
    for (const auto& [action, x] : halfWay) {
        node->setPosition({0, 0.1F});
        node->runAction(action);
        step(30);
        EXPECT_NEAR(node->getPosition().x, x, 0.01);
        step(30);
        EXPECT_EQ(node->getPosition(), target);
    }
}

TEST_F(ActionTest, AnOvershootDoesNotEndTheSequenceUnderIt)
{
    node->runAction(easeElasticOut(sequence({moveTo(1, {100, 0}), say("end")})));
    step(9);
    // At 9 of 60 steps the curve stands at about 1.35, well past the target. The sequence must
    // still last its full second, and 9 + 51 = 60.
    EXPECT_GT(node->getPosition().x, 130);
    EXPECT_EQ(stepsToNextEntry(), 51);
}

TEST_F(ActionTest, TweensPassThroughTheirMiddles)
{
    node->place({.rotation = 350, .tint = colors::Black, .opacity = 100});
    node->runAction(spawn({bezierTo(1, {0, 80}, {80, 80}, {80, 0}), scaleTo(1, {3, -1}), rotateTo(1, 10), fadeOut(1),
                           tintTo(1, {200, 100, 0})}));
    step(30);
    // Half way the curve weighs its four points 1, 3, 3 and 1 out of 8, so x is (3 * 80 + 80) / 8
    // = 40 and y is (3 * 80 + 3 * 80) / 8 = 60.
    EXPECT_THAT(node->getPosition(), IsNear(Vec2{40, 60}));
    EXPECT_THAT((Vec2{node->getScale().x, node->getScale().y}), IsNear(Vec2{2, 0}));
    // From 350 to 10 the short way is 20 degrees forward, so the middle is a full turn, which may
    // read as 0 or 360.
    EXPECT_NEAR(std::remainder(node->getRotation(), 360), 0, 0.01);
    EXPECT_EQ(node->getOpacity(), 50);
    EXPECT_EQ(node->getColor(), Color(100, 50, 0));
}

TEST_F(ActionTest, EachRoundReadsItsStartAgainAndTheLaterActionWins)
{
    const Action jump = call([this] { node->setPositionX(200); });
    node->runAction(repeat(sequence({moveTo(1, {100, 0}), jump}), 2));
    step(90);
    // The second round starts from 200, where the jump left the node, and is half way back to 100.
    // With the first round's start it would be at 50.
    EXPECT_THAT(node->getPosition(), IsNear(Vec2{150, 0}));

    // Both moves now end on the same step, and the one started last writes the position last.
    node->runAction(moveTo(0.5F, {7, 7}));
    step(30);
    EXPECT_EQ(node->getPosition(), Vec2(7, 7));
}

TEST_F(ActionTest, StoppingByTagWorksFromInside)
{
    constexpr int Tag = 4;
    const Action stop = call([this] { node->stopActionsByTag(Tag); });
    node->runAction(repeatForever(sequence({say("round"), delay(0.1F), stop, say("never")})), Tag);
    // This falls due in the same step as the stop but started later, so it is cancelled before its
    // turn.
    node->runAction(after(0.1F, note("never")), Tag);
    node->runAction(after(0.2F, note("untagged")));
    EXPECT_TRUE(node->hasAction(Tag));

    step(30);
    EXPECT_EQ(journal.take(), "round untagged");
    EXPECT_FALSE(node->hasAction(Tag));
}

TEST_F(ActionTest, OnlyInstantStepsFollowARemoveSelf)
{
    Probe* probe = addProbe(scene(), "probe");
    probe->runAction(repeatForever(sequence({say("round"), delay(0.1F), removeSelf(), say("after")})));
    probe->runAction(after(0.1F, note("never")));
    node->runAction(sequence({delay(0.2F), removeSelf(), say("instant"), delay(0.001F), say("never")}));
    step(30);
    // The rest of the sequence runs until something needs time, even 0.001 s. The probe is
    // destroyed only after its last instant call, and neither its next round nor its other action
    // runs.
    EXPECT_EQ(journal.take(), "round after ~probe instant");
}

} // namespace
} // namespace engine
