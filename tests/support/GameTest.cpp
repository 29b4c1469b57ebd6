#include "support/GameTest.h"

namespace quillo {

void GameTest::press(std::string_view textOrImage)
{
    EXPECT_TRUE(tryPress(textOrImage)) << "no button shows \"" << textOrImage << '"';
}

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
    EXPECT_TRUE(waitUntil([&popUp] { return popUp.takesTouches(); }, 5));
}

PopUpType GameTest::openPopUp() const
{
    return popUps() ? popUps()->getPopUpType() : PopUpType::None;
}

int GameTest::storedCoins()
{
    return store().getInt(key::Coins);
}

} // namespace quillo
