#include "support/GameTest.h"

#include "core/GameManager.h"
#include "progress/AchievementManager.h"
#include "progress/AchievementObserver.h"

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

PopUpType GameTest::openPopUp() const
{
    return popUps() ? popUps()->getPopUpType() : PopUpType::None;
}

void GameTest::clockPlayIn(eGameMode mode)
{
    m_playSteps = 0;
    afterEachStep = [this, mode] {
        if (me_eGameMode == mode && gameState() == eGameState::Playing)
            ++m_playSteps;
    };
}

float GameTest::timeToldToAchievements()
{
    constexpr std::string_view Condition = "float_Time_Greater_";
    const std::string document = AchievementObserver::writeDocument(achievements().GetAchievements());
    const std::size_t at = document.find(Condition);
    return at == std::string::npos ? -1 : std::stof(document.substr(at + Condition.size()));
}

int GameTest::storedCoins()
{
    return store().getInt(key::Coins);
}

} // namespace quillo
