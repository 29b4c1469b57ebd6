/*
 * Tests the menu's pop-ups in two ways. Those that only report a result are put alone on an empty
 * scene, where a callback counts the reports and nothing acts on them. The language and puzzle
 * pop-ups are opened from the real menu, since what matters there is the effect on its labels, the
 * store and the next launch.
 */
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

    /// Puts a pop-up on an empty scene, where no manager acts on what it reports, and waits until it takes touches.
    template <class T>
    PopUp* showAlone()
    {
        auto scene = make<Scene>();
        // The scene keeps the pop-up, so the plain pointer holds only while that scene is shown.
        PopUp* popUp = scene->addChild(make<T>([this] { ++m_reports; }), {.at = DesignCentre});
        director().replaceScene(scene);
        step();
        waitUntilShown(*popUp);
        // Counting starts once the pop-up is ready, which lets one test show several in turn.
        m_reports = 0;
        return popUp;
    }

    /// Taps the text or picture twice: a result that ends the pop-up is reported only once.
    template <class T>
    void expectResult(std::string_view button, std::string_view result)
    {
        SCOPED_TRACE(button);
        const PopUp* popUp = showAlone<T>();
        // The text may belong to a button or be a plain label, so the label is tried when no
        // button has it.
        const Node* target = findButton(button);
        if (!target)
            target = findLabel(button);
        ASSERT_TRUE(target);
        tap(*target);
        tap(*target);
        EXPECT_EQ(popUp->getResultName(), result);
        // A result of None leaves the pop-up in use, so both taps report. Any other result ends
        // it, and the second tap must add nothing.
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

TEST_F(PopUpsTest, APopUpThatAppearsAtOnceTakesNoTapAtFirst)
{
    auto scene = make<Scene>();
    director().replaceScene(scene);
    step();
    const PopUp* popUp = scene->addChild(make<ExitPopUp>([this] { ++m_reports; }), {.at = DesignCentre});
    // Tapped in the very step in which the pop-up is added; the same tap counts once it is fully
    // shown.
    tap(*findButton("Yes"));
    EXPECT_EQ(m_reports, 0) << "a tap meant for what lay there";

    waitUntilShown(*popUp);
    tap(*findButton("Yes"));
    EXPECT_EQ(m_reports, 1);
}

TEST_F(PopUpsTest, GoingHomeFromTheDrawerCountsTowardsAnInterstitial)
{
    // Every visit home adds one until the count stops at 2. The double tap in expectResult must
    // still count as one visit.
    for (const int expected : {1, 2, 2}) {
        expectResult<MenuPopUp>("Home", result::Home);
        EXPECT_EQ(store().getInt(key::InterstitialCount), expected);
    }
}

TEST_F(PopUpsTest, ThePromotionShowsTheStoredModeAndPlacesItsAdvertisement)
{
    // The stored mode picks the text: 1 gives "Challenge" and 2 gives "Multiplayer".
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
    // The level is stored under "LEVEL_ORIYA" although me_Language becomes "ODIA". Choosing the
    // language has to find it there and turn 37 into "Level_0037".
    store().setInt("LEVEL_ORIYA", 37);
    returnToMenu();
    open(PopUpType::Language);
    press("ଓଡ଼ିଆ");
    settle();
    EXPECT_EQ(store().getString(key::LanguageLevel), "Level_0037");
    EXPECT_EQ(script.count("updateNotificationText"), 1);
    EXPECT_TRUE(shows(translate("Multiplayer")));
    // The English label must be gone too, or an untranslated text would pass the line above.
    EXPECT_FALSE(shows("Multiplayer"));

    // Nothing is saved by hand before this launch, so the choice must have been stored when it was
    // made.
    launchToMenu();
    EXPECT_EQ(me_Language, "ODIA");
}

TEST_F(PopUpsTest, AfterALanguageChangeTheLabelsStandWhereAMenuBuiltInThatLanguageHasThem)
{
    // Each within its button or, for the subtitle, the word mark; the two middle buttons swap at every entry.
    const auto labelPlaces = [this] {
        std::vector<Rect> places;
        for (const char* tag : {"Play", "Challenge", "Multiplayer", "Language", "RuziVida"})
            places.push_back(findLabel(translate(tag))->getBoundingBox());
        return places;
    };

    // The menu starts in English, so going to Tamil and back makes each round a real change.
    for (const char* language : {"தமிழ்", "ENGLISH"}) {
        SCOPED_TRACE(language);
        open(PopUpType::Language);
        press(language);
        settle();
        // Measured on the menu that was relabelled in place, before the launch below builds a new
        // one to compare with.
        const std::vector<Rect> relabelled = labelPlaces();
        launchToMenu();
        EXPECT_EQ(labelPlaces(), relabelled);
    }
}

TEST_F(PopUpsTest, TheUpdateButtonOfTheMorePuzzlesPopUpDoesNothing)
{
    open(PopUpType::MorePuzzle);
    script.requests.clear();
    press("Check for Updates");
    press("Check for Updates");
    settle();
    // Two presses must neither close the pop-up nor ask anything of the host or open an address.
    EXPECT_EQ(openPopUp(), PopUpType::MorePuzzle);
    EXPECT_TRUE(script.requests.empty());
    EXPECT_TRUE(platform->openedUrls.empty());

    // The pop-up still takes touches after the idle button.
    press("Language");
    settle();
    EXPECT_EQ(openPopUp(), PopUpType::Language);
}

} // namespace
} // namespace quillo
