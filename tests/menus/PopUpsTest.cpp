#include "MenusTest.h"
#include "menus/DeepLinkPopUp.h"
#include "menus/ExitPopUp.h"
#include "menus/MenuPopUp.h"
#include "menus/MorePuzzlePopUp.h"
#include "menus/SavedGamePopUp.h"

namespace quillo {
namespace {

class PopUpsTest : public MenusTest {
protected:
    void SetUp() override { launchAsRegular(); }

    /// Puts a pop-up on an empty scene, where no manager acts on what it reports.
    template <class T>
    PopUp* showAlone()
    {
        auto scene = make<Scene>();
        PopUp* popUp = scene->addChild(make<T>([this] { ++m_reports; }), {.at = DesignCentre});
        director().replaceScene(scene);
        step();
        m_reports = 0;
        return popUp;
    }

    /// Taps the text or picture twice: a result that ends the pop-up is reported only once.
    template <class T>
    void expectResult(std::string_view button, std::string_view result)
    {
        SCOPED_TRACE(button);
        const PopUp* popUp = showAlone<T>();
        const Node* target = findButton(button);
        if (!target)
            target = findLabel(button);
        ASSERT_TRUE(target);
        tap(*target);
        tap(*target);
        EXPECT_EQ(popUp->getResultName(), result);
        EXPECT_EQ(m_reports, result == result::None ? 2 : 1);
    }

    int m_reports = 0;
};

TEST_F(PopUpsTest, EachButtonReportsItsResult)
{
    expectResult<ExitPopUp>("Yes", result::Yes);
    expectResult<ExitPopUp>("No", result::Close);
    expectResult<ExitPopUp>(image::Close, result::Close);
    expectResult<SavedGamePopUp>("No", result::Close);
    expectResult<DeepLinkPopUp>("Try Now", result::DeepLink);
    expectResult<DeepLinkPopUp>(image::Close, result::DeepLinkClose);
    expectResult<MorePuzzlePopUp>("Language", result::Language);
    expectResult<MorePuzzlePopUp>("Check for Updates", result::None);
    expectResult<MenuPopUp>("Close Menu", result::Close);
    expectResult<MenuPopUp>("Ask a Friend", result::AskHelp);
    expectResult<MenuPopUp>("Free Coins", result::FreeQuillo);
    expectResult<MenuPopUp>("Language", result::Language);
    expectResult<MenuPopUp>("Settings", result::Settings);
}

TEST_F(PopUpsTest, GoingHomeFromTheDrawerCountsTowardsAnInterstitial)
{
    for (const int expected : {1, 2, 2}) {
        expectResult<MenuPopUp>("Home", result::Home);
        EXPECT_EQ(store().getInt(key::InterstitialCount), expected);
    }
}

TEST_F(PopUpsTest, ThePromotionShowsTheStoredModeAndPlacesItsAdvertisement)
{
    store().setInt(key::PromotedMode, 1);
    showAlone<DeepLinkPopUp>();
    EXPECT_TRUE(shows("Challenge"));

    store().setInt(key::PromotedMode, 2);
    showAlone<DeepLinkPopUp>()->setNativeAdsVisible(true);
    EXPECT_TRUE(shows("Multiplayer"));
    EXPECT_EQ(script.count("showNativeAds 2 577 123 95 430"), 1);
}

TEST_F(PopUpsTest, ChoosingALanguageRelabelsTheMenuAndSurvivesAKill)
{
    store().setInt("LEVEL_ORIYA", 37);
    returnToMenu();
    open(PopUpType::Language);
    tap({516, 330});
    settle();
    EXPECT_EQ(store().getString(key::LanguageLevel), "Level_0037");
    EXPECT_EQ(script.count("updateNotificationText"), 1);
    ASSERT_TRUE(shows(translate("Language")));
    EXPECT_FALSE(shows("Multiplayer"));
    const Rect relabelled = findLabel(translate("Language"))->getBoundingBox();

    launchToMenu();
    ASSERT_EQ(me_Language, "ODIA");
    EXPECT_EQ(findLabel(translate("Language"))->getBoundingBox(), relabelled);
}

} // namespace
} // namespace quillo
