// Walks through every screen in every language, checks its texts, and that it looks the same drawn at twice the size.
//
//     QUILLO_SCREENSHOTS=/tmp/shots ./test -R content

#include "board/HudLayer.h"
#include "board/Tutorial.h"
#include "board/TutorialManager.h"
#include "core/Json.h"
#include "core/ui/TicketBadge.h"
#include "engine/render/Renderer.h"
#include "menus/MenuLayer.h"
#include "progress/AchievementManager.h"
#include "progress/AchievementToasts.h"
#include "progress/StatsPopUp.h"
#include "support/GameTest.h"
#include "support/Playing.h"
#include "versus/MGameCompletePopUp.h"
#include "versus/MultiplayerHud.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace quillo {
namespace {

struct Tour {
    std::string_view language;
    Size frame;

    std::string name() const { return std::string(language) + formatText("_%.0fx%.0f", frame.width, frame.height); }
};

std::vector<Tour> allTours()
{
    // A taller frame in the scripts whose texts run longest or stand tallest.
    std::vector<Tour> tours;
    for (const char* language : {"ENGLISH", "HINDI", "TAMIL", "MALAYALAM"})
        tours.push_back({language, {540, 960}});
    for (const Language& language : Languages)
        tours.push_back({language.key, DesignSize});
    return tours;
}

Rect inkOnScreen(const Label& label)
{
    return label.getTransformToWorld().apply(label.getInkBox());
}

/// Boxes around ink may graze without the letters touching.
bool overlap(const Rect& a, const Rect& b)
{
    constexpr float Graze = 3;
    return std::min(a.right(), b.right()) - std::max(a.left(), b.left()) > Graze &&
           std::min(a.top(), b.top()) - std::max(a.bottom(), b.bottom()) > Graze;
}

bool encloses(const Rect& outer, const Rect& inner)
{
    return outer.contains(inner.origin) && outer.contains({inner.right(), inner.top()});
}

/// The button that the label captions, directly or on its face; null if there is none. A badge may overhang.
const Node* buttonUnder(const Label& label)
{
    const Node* parent = label.getParent();
    if (dynamic_cast<const TicketBadge*>(parent))
        return nullptr;
    const Node* button = dynamic_cast<const CMenuItemImage*>(parent);
    return button ? button : dynamic_cast<const CMenuItemImage*>(parent->getParent());
}

/// Where on screen a text belongs: on its button, else on its pop-up's panel, else anywhere.
Rect roomOf(const Label& label, const PopUp* popUp)
{
    if (const Node* button = buttonUnder(label))
        return button->getTransformToWorld().apply(Rect{{}, button->getContentSize()});
    if (popUp && popUp->getPopUpContentRect() != Rect{})
        return popUp->getTransformToWorld().apply(popUp->getPopUpContentRect());
    return {{}, DesignSize};
}

class ScreensTest : public GameTest, public testing::WithParamInterface<Tour> {
protected:
    void SetUp() override
    {
        // A text that the table lacks is logged, and shows as nothing.
        setLogSink([this](LogLevel kind, std::string_view line) {
            if (kind == LogLevel::Error)
                m_errors.emplace_back(line);
        });
        frameSize = GetParam().frame;
        launchAsRegular([] {
            store().setString(key::Language, GetParam().language);
            store().setInt(key::Coins, 1250);
            store().setInt(key::PlayerLevel, 12);
            store().setInt(key::XPCount, 1200);
            for (const char* mishap : {"OpponentNotAvailable", "OpponentLeavingCondition"})
                store().setInt(mishap, 1000);
        });
    }

    void TearDown() override
    {
        setLogSink({});
        EXPECT_THAT(m_errors, testing::IsEmpty());
    }

    /// Checks the texts of the front-most pop-up or, without one, of the whole screen.
    void inspect(const std::string& screen, bool popUpOnly = true)
    {
        inspectWithin(screen, popUpOnly ? find<PopUp>() : nullptr);
    }

    /// Checks the texts under the node, or of the whole screen for none.
    void inspectWithin(const std::string& screen, Node* under)
    {
        SCOPED_TRACE(screen);
        keepScreenshot(screen);
        if (GetParam().frame == DesignSize)
            compareWithTwiceTheSize();
        const PopUp* popUp = dynamic_cast<const PopUp*>(under);
        const std::vector<const Label*> texts = visibleTexts(under);
        EXPECT_FALSE(texts.empty());

        for (auto text = texts.begin(); text != texts.end(); ++text) {
            const Rect ink = inkOnScreen(**text);
            SCOPED_TRACE((*text)->getString());
            EXPECT_EQ((*text)->countMissingGlyphs(), 0);
            EXPECT_TRUE(encloses({{}, DesignSize}, ink)) << "is cut off";
            EXPECT_TRUE(encloses(roomOf(**text, popUp), ink)) << "spills over its button or panel";
            for (auto other = texts.begin(); other != text; ++other)
                EXPECT_FALSE(overlap(ink, inkOnScreen(**other))) << "overlaps " << (*other)->getString();
        }
    }

    void inspectWhenOpen(PopUpType type, const std::string& screen, double animationSeconds)
    {
        ASSERT_TRUE(waitUntil([&] { return openPopUp() == type; })) << screen;
        wait(animationSeconds);
        inspect(screen);
    }

private:
    /// On a screen of twice the density the screen is drawn at twice the size. Halved, that looks as the default size
    /// does: only the edges of shapes and letters, drawn finer, may differ a little.
    void compareWithTwiceTheSize() const
    {
        Canvas canvas;
        director().getRunningScene()->visit(canvas, {});
        Renderer normal(DesignSize, DesignSize);
        normal.render(canvas);
        Renderer twice(DesignSize, {2 * DesignSize.width, 2 * DesignSize.height});
        twice.render(canvas);

        const Bitmap& expected = normal.frame();
        const Bitmap halved = twice.frame().halved(true, true);
        ASSERT_EQ(halved.area(), expected.area());
        // In levels of the channel that differs most: on the whole, and how many pixels stand out.
        double total = 0;
        int standingOut = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                int difference = 0;
                for (const int shift : {0, 8, 16}) {
                    const auto channel = [shift](Pixel pixel) { return static_cast<int>((pixel >> shift) & 0xFF); };
                    difference =
                        std::max(difference, std::abs(channel(*expected.at(x, y)) - channel(*halved.at(x, y))));
                }
                total += difference;
                standingOut += difference > 64 ? 1 : 0;
            }
        }
        const double pixels = static_cast<double>(expected.width()) * expected.height();
        EXPECT_LE(total / pixels, 3) << "differs at twice the size";
        EXPECT_LE(standingOut / pixels, 0.02) << "differs at twice the size";
    }

    /// Those that can be seen; a node that waits wholly off screen is not one of them.
    std::vector<const Label*> visibleTexts(Node* under) const
    {
        std::vector<const Label*> texts;
        for (const Label* label : findAll<Label>(under)) {
            if (label->isShown() && label->getOpacity() > 0 && overlap(inkOnScreen(*label), {{}, DesignSize}))
                texts.push_back(label);
        }
        return texts;
    }

    void keepScreenshot(const std::string& screen)
    {
        if (const char* top = std::getenv("QUILLO_SCREENSHOTS")) {
            const std::filesystem::path folder = std::filesystem::path(top) / GetParam().name();
            std::filesystem::create_directories(folder);
            saveScreenshot(folder / (screen + ".png"));
        }
    }

    std::vector<std::string> m_errors;
};

TEST_P(ScreensTest, EveryTranslationHasItsGlyphs)
{
    json::Document table;
    ASSERT_TRUE(json::parseAsset("LanguageData/LanguageData.json", table));
    for (const auto& tag : table.GetObject())
        EXPECT_EQ(systemLabel(translate(tag.name.GetString()), {})->countMissingGlyphs(), 0) << tag.name.GetString();
}

TEST_P(ScreensTest, TheMenuAndItsPopUps)
{
    using enum PopUpType;
    inspect("menu");
    store().setInt(key::PromotedMode, 1);
    achievements().post(AchievementEvent::Jackpot, 1);
    for (const auto& [type, screen] :
         std::initializer_list<std::pair<PopUpType, const char*>>{{Achievement, "achievement"},
                                                                  {BuyCoins, "shop"},
                                                                  {Credits, "credits"},
                                                                  {DailyBonus, "daily-bonus"},
                                                                  {FreeCoins, "free-coins"},
                                                                  {Exit, "exit"},
                                                                  {Language, "language"},
                                                                  {SideDrawer, "drawer"},
                                                                  {MiniRoll, "prize-roll"},
                                                                  {MorePuzzle, "more-puzzles"},
                                                                  {NotEnoughCoins, "not-enough-coins"},
                                                                  {Profile, "profile"},
                                                                  {SavedGame, "cloud-restore"},
                                                                  {Settings, "settings"},
                                                                  {SignIn, "sign-in"},
                                                                  {Skip, "skip"},
                                                                  {Stats, "statistics"},
                                                                  {DeepLink, "promotion"}}) {
        open(type);
        inspect(screen);
        if (type == Stats) {
            tap(*findLabel(translate("Challenge"), find<StatsPopUp>()));
            inspect("statistics-challenge");
        }
        popUps()->PopUpTransitionAnimation(PopUpTransitionType::Out);
        wait(PopUpStage::SlideSeconds);
    }

    AchievementManager::createAchievementToast("ZORBIX_SCAVENGER");
    wait(1);
    inspectWithin("achievement-banner", find<AchievementToasts>());

    store().setInt(key::PromotedMode, 2);
    open(DeepLink);
    inspect("promotion-versus");
    popUps()->PopUpTransitionAnimation(PopUpTransitionType::Out);
    wait(PopUpStage::SlideSeconds);

    // The other states of the rows that change.
    script.answers["isPlayServiceLoggedIn"] = true;
    me_bIsRated = true;
    open(Settings);
    inspect("settings-signed-in");

    launch();
    inspect("splash");
    // The splash is up before the table is loaded, and has its own copy of the subtitle.
    wait(1);
    EXPECT_TRUE(shows(translate("RuziVida")));
}

TEST_P(ScreensTest, TheCareer)
{
    store().setInt(key::XPCount, me_iXPCount = 1329);
    // The hint button then offers them in place of its price.
    store().setInt(key::FreeHintCount, me_iFreeHintCount = 3);
    press(translate("Play"));
    ASSERT_TRUE(waitUntilPlayable(*this));
    tapLetters(*this, {solutionOf(*this).front()});
    wait(0.5);
    inspect("career");

    TutorialManager& tutorials = *find<HudLayer>()->getTutorialManager();
    tutorials.CreateTutorialWithType(TutorialType::Clue);
    wait(1.1);
    inspectWithin("tutorial-clue", find<Tutorial>());
    tap({20, 20});
    wait(1);
    tutorials.CreateTutorialWithType(TutorialType::Hint);
    wait(1.1);
    inspectWithin("tutorial-hint", find<Tutorial>());
    press("HintIcon.png");
    wait(1);

    ASSERT_TRUE(solveByTaps(*this));
    wait(0.25);
    inspect("career-solved");
    wait(2.15);
    inspect("shutter");
    inspectWhenOpen(PopUpType::LevelUp, "level-up", 7);
}

TEST_P(ScreensTest, TheChallengeAndTheSpecialSet)
{
    press(translate("Challenge"));
    ASSERT_TRUE(solveByTaps(*this));
    wait(8);
    inspect("challenge");
    inspectWhenOpen(PopUpType::Revive, "revive", 2);
    inspectWhenOpen(PopUpType::RushComplete, "challenge-results", 4);

    press("HomeIcon_Big.png");
    wait(1.5);
    find<MenuLayer>()->OnMessageAdsButtonPressed();
    wait(3);
    inspect("special");
    open(PopUpType::SpecialComplete);
    inspectWhenOpen(PopUpType::SpecialComplete, "special-complete", 7);
}

TEST_P(ScreensTest, TheVersusMode)
{
    press(translate("Multiplayer"));
    wait(1);
    inspect("stakes");
    press("25");
    ASSERT_TRUE(waitUntil([] { return storedCoins() < 1250; }));
    wait(3);
    inspect("matching");

    ASSERT_TRUE(waitUntilPlayable(*this));
    press("tont.png");
    wait(0.7);
    inspect("taunts");
    tap({20, 20});
    find<MultiplayerHud>()->addOppoTonts(false);
    wait(0.9);
    inspect("match", false);

    while (!find<MGameCompletePopUp>()) {
        ASSERT_TRUE(solveByTaps(*this));
        wait(1.05);
    }
    wait(6);
    inspect("match-result");
}

INSTANTIATE_TEST_SUITE_P(All, ScreensTest, testing::ValuesIn(allTours()),
                         [](const auto& tour) { return tour.param.name(); });

} // namespace
} // namespace quillo
