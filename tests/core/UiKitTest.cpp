#include "core/ui/CScale.h"
#include "core/ui/CoinFlyUp.h"
#include "core/ui/Toasts.h"
#include "support/GameTest.h"

namespace quillo {
namespace {

class UiKitTest : public GameTest {
protected:
    void SetUp() override
    {
        launchAsRegular();
        director().replaceScene(make<Scene>());
        step();
        m_scene = director().getRunningScene();
    }

    Scene* m_scene = nullptr;
};

TEST_F(UiKitTest, AnAxisScaleStartsFromTheScaleItFindsAndLeavesTheOtherAxis)
{
    Node* node = m_scene->addChild(make<Node>());
    const Action grow = ScaleY::create(0.5, 0.825);
    node->setScale({2, 0.75});
    node->runAction(grow);
    wait(0.25);
    EXPECT_FLOAT_EQ(node->getScale().y, 0.7875);
    EXPECT_EQ(node->getScale().x, 2);
    EXPECT_FALSE(ScaleY(1, 1).reverse());
}

TEST_F(UiKitTest, ACaptionSinksOnlyWhileAButtonWithAPressedFaceIsHeld)
{
    for (const auto& [pressedFace, sunk] : {std::pair("Squ_button_onPress.png", -10), std::pair("", 0)}) {
        const auto button = CMenuItemImage::create("Squ_button_normal.png", pressedFace);
        const Node* caption = button->addCustomChild(make<Node>(), {.at = {50, 50}});
        button->selected();
        EXPECT_EQ(caption->getPosition(), Vec2(50, 50 + sunk));
        button->unselected();
        EXPECT_EQ(caption->getPosition(), Vec2(50, 50));
    }
}

TEST_F(UiKitTest, AGainRisesAndALossSinksAndBothClearUp)
{
    int done = 0;
    doCoinAddUpAnimation(*m_scene, DesignCentre, 0, {}, [&done] { ++done; });
    doCoinAddUpAnimation(*m_scene, DesignCentre, -25);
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
    panel->setNewString("Reconnecting");
    tap(*find<MenuItem>());
    EXPECT_EQ(findAll<MenuItem>().size(), 6U);
    EXPECT_TRUE(shows("I KNOW IT ALL"));
    EXPECT_FALSE(shows("Reconnecting"));
}

} // namespace
} // namespace quillo
