/*
 * Exercises small interface parts on an otherwise empty scene: scale actions, button faces, coin
 * labels and toasts. Many expected numbers are points along an animation, so they hold only for
 * the time that wait() has let pass. Lookups such as find() and findAll() rely on the scene
 * holding nothing but the parts under test.
 */
#include "core/ui/ButtonFace.h"
#include "core/ui/CScale.h"
#include "core/ui/CoinFlyUp.h"
#include "core/ui/Toasts.h"
#include "engine/render/Canvas.h"
#include "support/GameTest.h"

namespace quillo {
namespace {

class UiKitTest : public GameTest {
protected:
    void SetUp() override
    {
        launchAsRegular();
        director().replaceScene(make<Scene>());
        // The new scene takes over on this step, so the running scene is read only afterwards.
        step();
        m_scene = director().getRunningScene();
    }

    Scene* m_scene = nullptr;
};

TEST_F(UiKitTest, AnAxisScaleStartsFromTheScaleItFindsAndLeavesTheOtherAxis)
{
    Node* node = m_scene->addChild(make<Node>());
    const Action grow = ScaleY::create(0.5, 0.825);
    // Set after the action was made, so the start of 0.75 is read only when it runs. Halfway
    // through the 0.5 seconds y is 0.75 + 0.075 / 2 = 0.7875.
    node->setScale({2, 0.75});
    node->runAction(grow);
    wait(0.25);
    EXPECT_FLOAT_EQ(node->getScale().y, 0.7875);
    EXPECT_EQ(node->getScale().x, 2);
    EXPECT_FALSE(ScaleY(1, 1).reverse());
}

TEST_F(UiKitTest, ACaptionSinksOnlyWhileAButtonWithAPressedFaceIsHeld)
{
    // The caption goes down by 10, from 50 to 40, along with the pressed picture; with no such
    // picture it stays.
    for (const auto& [pressedFace, sunk] : {std::pair("tont2.png", -10), std::pair("", 0)}) {
        const auto button = CMenuItemImage::create("tont.png", pressedFace);
        const Node* caption = button->addCustomChild(make<Node>(), {.at = {50, 50}});
        button->selected();
        EXPECT_EQ(caption->getPosition(), Vec2(50, 50 + sunk));
        button->unselected();
        EXPECT_EQ(caption->getPosition(), Vec2(50, 50));
    }
}

TEST_F(UiKitTest, AStretchedButtonKeepsRoundCornersAndItsFaceAndCaptionSinkAlike)
{
    for (const Scale stretch : {Scale{3, 1.175}, Scale{7.296, 1.665}, Scale{1.421, 1.421}}) {
        SCOPED_TRACE(stretch.y);
        CMenuItemImage* button = m_scene->addChild(getButtonMade(nullptr), {.at = DesignCentre});
        const Node* caption = stretchWithFace(*button, stretch);
        const auto plate = [this, button](bool pressed) {
            return find<ButtonPlate>(pressed ? button->getSelectedImage() : button->getNormalImage());
        };
        // The button is stretched, yet its plate must reach the screen at scale 1. It is made
        // larger and not scaled up, or its round corners would be pulled out of shape.
        const Transform toWorld = plate(false)->getTransformToWorld();
        EXPECT_FLOAT_EQ(toWorld.a, 1);
        EXPECT_FLOAT_EQ(toWorld.d, 1);

        // The face covers the button, and the lip hangs below it.
        const Rect box = button->getBoundingBox();
        const Rect drawn = toWorld.apply(Rect{{}, plate(false)->getContentSize()});
        EXPECT_NEAR(drawn.size.width, box.size.width, 0.01);
        EXPECT_NEAR(drawn.top(), box.top(), 0.01);
        EXPECT_NEAR(drawn.bottom(), box.bottom() - ButtonPlate::Lip, 0.01);
        EXPECT_EQ(plate(true)->getContentSize(), plate(false)->getContentSize());

        // Measured in world space, because a move inside the button is multiplied by its stretch.
        // At 1.175 a local move of Lip would sink too far.
        const float resting = caption->getTransformToWorld().apply(Vec2{}).y;
        button->selected();
        EXPECT_NEAR(caption->getTransformToWorld().apply(Vec2{}).y, resting - ButtonPlate::Lip, 0.01);
        button->unselected();
        button->removeFromParent();
    }
}

TEST_F(UiKitTest, ADimmedButtonIsLaidOverWholeSoThatItsLipDoesNotShowThroughItsFace)
{
    CMenuItemImage* button = m_scene->addChild(makeSquareButton(nullptr), {.at = DesignCentre});
    // Draws the scene into a canvas, counts the layers begun and expects each fill to be opaque.
    // Dimming is thus done once, on the whole layer; if each shape were dimmed by itself, the lip
    // would show through the face.
    const auto layers = [this] {
        Canvas canvas;
        m_scene->visit(canvas, {});
        int begun = 0;
        for (const Canvas::Command& command : canvas.commands()) {
            begun += command.kind == Canvas::Command::Kind::BeginLayer ? 1 : 0;
            if (command.kind == Canvas::Command::Kind::Fill) {
                EXPECT_EQ(command.fill.color.a, 255);
            }
        }
        return begun;
    };
    EXPECT_EQ(layers(), 0);
    disableAndDim(*button);
    EXPECT_EQ(layers(), 1);
}

TEST_F(UiKitTest, AGainRisesAndALossSinksAndBothClearUp)
{
    int done = 0;
    doCoinAddUpAnimation(*m_scene, DesignCentre, 0, {}, [&done] { ++done; });
    doCoinAddUpAnimation(*m_scene, DesignCentre, -25);
    // Both labels began at height 512 and have moved 100 by now. A change of 0 counts as a gain
    // and is written "+0".
    wait(0.5);
    EXPECT_FLOAT_EQ(findLabel("+0")->getPosition().y, 612);
    EXPECT_FLOAT_EQ(findLabel("-25")->getPosition().y, 412);
    wait(0.25);
    EXPECT_TRUE(m_scene->getChildren().empty());
    EXPECT_EQ(done, 1);
}

TEST_F(UiKitTest, AToastShowsItsMessageAndEndsAboveWhereItDropped)
{
    Toasts* toast = m_scene->addChild(make<Toasts>("PlayerReconnected"));
    EXPECT_TRUE(shows(translate("PLAYER RECONNECTED")));
    toast->setNewString("WaitingOpponent");
    EXPECT_TRUE(shows("WaitingOpponent"));

    const Sprite* panel = find<Sprite>(toast);
    toast->AnimateToasts();
    wait(3);
    EXPECT_EQ(panel->getOpacity(), 255);
    EXPECT_FLOAT_EQ(panel->getPosition().y, 530 + panel->getContentSize().height);

    EXPECT_EQ(make<Toasts>("WORD_PRO")->getDescription(), "REACH 25 XP LEVEL");
    EXPECT_EQ(make<Toasts>("HUSTLER")->getDescription(), "");
}

TEST_F(UiKitTest, TheTauntPanelHasSixIdleButtonsAndNoMessage)
{
    Toasts* panel = m_scene->addChild(make<Toasts>());
    // A panel made without a name ignores this message, and the tap below must leave its six
    // buttons in place.
    panel->setNewString("Reconnecting");
    tap(*find<MenuItem>());
    EXPECT_EQ(findAll<MenuItem>().size(), 6U);
    EXPECT_TRUE(shows("I KNOW IT ALL"));
    EXPECT_FALSE(shows("Reconnecting"));
}

} // namespace
} // namespace quillo
