// Walks through every screen in every language, checks its texts, that nothing covers what is to be read or pressed,
// and that it looks the same drawn at twice the size.
//
//     QUILLO_SCREENSHOTS=/tmp/shots ./test -R content

#include "board/HudLayer.h"
#include "board/Tutorial.h"
#include "board/TutorialManager.h"
#include "core/Json.h"
#include "core/ui/SavingNotice.h"
#include "core/ui/TicketBadge.h"
#include "core/ui/Toasts.h"
#include "engine/app/Engine.h"
#include "engine/overlay/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sightings.h"
#include "menus/MenuLayer.h"
#include "progress/AchievementManager.h"
#include "progress/AchievementToasts.h"
#include "progress/StatsPopUp.h"
#include "support/GameTest.h"
#include "support/Playing.h"
#include "versus/MGameCompletePopUp.h"
#include "versus/MultiplayerHud.h"

#include <cmath>
#include <filesystem>
#include <gmock/gmock.h>
#include <set>
#include <sstream>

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

/// How tall a text is set: the size of its font after any shrinking to fit, times its scale up the screen, in pixels
/// of the frame, counted as on a frame 768 wide. The game stands texts upright on a taller frame, so that is the
/// height in pixels that the text has at 768x1024.
float pixelHeight(const Label& label, Size frame)
{
    const Transform toWorld = label.getTransformToWorld();
    const float up = std::hypot(toWorld.c, toWorld.d);
    return label.getShownFontSize() * up * (frame.height / DesignSize.height) / (frame.width / DesignSize.width);
}

/// Boxes around ink may graze without the letters touching.
bool overlap(const Rect& a, const Rect& b)
{
    constexpr float Graze = 3;
    return overlaps(a, b, Graze);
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

/// A signed amount, such as those that fly up.
bool isAmount(const Label& label)
{
    const std::string& text = label.getString();
    return text.size() > 1 && (text[0] == '+' || text[0] == '-') && std::isdigit(static_cast<unsigned char>(text[1]));
}

/// The native ad that the host was last asked to show, in design units.
std::optional<Rect> nativeAdPanel(const ScriptedHost& script, Size frame)
{
    for (auto request = script.requests.rbegin(); request != script.requests.rend(); ++request) {
        if (request->starts_with("hideNativeAds"))
            return std::nullopt;
        if (!request->starts_with("showNativeAds"))
            continue;
        std::istringstream words(*request);
        std::string name;
        int kind = 0;
        float width = 0, height = 0, left = 0, top = 0;
        words >> name >> kind >> width >> height >> left >> top;
        // In pixels from the top left of the frame.
        const float across = DesignSize.width / frame.width;
        const float up = DesignSize.height / frame.height;
        return Rect{{left * across, DesignSize.height - (top + height) * up}, {width * across, height * up}};
    }
    return std::nullopt;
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

/// The smallest text that a player can read at a glance, in pixels high at 768x1024.
constexpr float SmallestText = 14;

/// What a player can see of the running screen: under a pop-up, only what its dim leaves bright.
std::vector<Sighting> inSightOnScreen()
{
    return inSight(sightAll(*director().getRunningScene()), DesignSize);
}

/// A picture that a box laid over it may lie on, as on its ground: what is larger than the box every way, a plain
/// square, a pattern tile or a shadow.
bool isGroundFor(const Sighting& picture, const Rect& box)
{
    const std::string& name = dynamic_cast<const Sprite&>(*picture.node).getImage();
    return (picture.box.size.width > box.size.width && picture.box.size.height > box.size.height) ||
           name == image::Square || name.starts_with("Pattern_") || name == "shadow.png" ||
           name == "Screen_Divider.png";
}

/// What the box lies over of the seen, as a player would name it, but for what `ignored` says.
std::vector<std::string> coveredBy(const Rect& box, const std::vector<Sighting>& seen,
                                   const std::function<bool(const Node&)>& ignored)
{
    std::vector<std::string> covered;
    for (const Sighting& under : seen) {
        if (!overlap(box, under.box) || ignored(*under.node))
            continue;
        switch (under.kind) {
        case Sighting::Kind::Text: covered.push_back(dynamic_cast<const Label&>(*under.node).getString()); break;
        case Sighting::Kind::Button:
            covered.push_back(formatText("the button at (%.0f, %.0f)", under.box.centre().x, under.box.centre().y));
            break;
        case Sighting::Kind::Picture:
            if (!isGroundFor(under, box))
                covered.push_back(dynamic_cast<const Sprite&>(*under.node).getImage());
            break;
        }
    }
    return covered;
}

bool isUnder(const Node& node, const Node& ancestor)
{
    for (const Node* up = &node; up; up = up->getParent()) {
        if (up == &ancestor)
            return true;
    }
    return false;
}

/// The screens on which a toast has no clear place in some language, and lies where it hides least: the boards, whose
/// tiles leave no band free but at the top, where the versus stake stands and a toast of two lines does not fit; and
/// the skip offer, whose texts and buttons leave a toast of two lines none.
const std::set<std::string, std::less<>> ToastsMeantOver{"challenge-back", "match-back", "skip-shared", "skip-paid"};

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
        // The game's toasts, shown as the host shows them.
        script.onRequest = [this](const std::string& request) {
            constexpr std::string_view Toast = "showToastMessage ";
            if (request.starts_with(Toast))
                runtime->overlay().showToast(request.substr(Toast.size()));
        };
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

        const std::vector<Sighting> seen = sightAll(under ? *under : *director().getRunningScene());
        expectNoPictureOverText(seen);
        for (auto text = texts.begin(); text != texts.end(); ++text) {
            const Rect ink = inkOnScreen(**text);
            SCOPED_TRACE((*text)->getString());
            EXPECT_EQ((*text)->countMissingGlyphs(), 0);
            EXPECT_GE(pixelHeight(**text, GetParam().frame), SmallestText) << "is set too small to read";
            EXPECT_TRUE(encloses({{}, DesignSize}, ink)) << "is cut off";
            // An amount that flies up may have flown off the panel, to where nothing lies under it.
            EXPECT_TRUE(isAmount(**text) || encloses(roomOf(**text, popUp), ink)) << "spills over its button or panel";
            for (auto other = texts.begin(); other != text; ++other)
                EXPECT_FALSE(overlap(ink, inkOnScreen(**other))) << "overlaps " << (*other)->getString();
        }

        // The ad that the host lays over the game hides no button that can be pressed.
        if (const std::optional<Rect> ad = nativeAdPanel(script, GetParam().frame)) {
            for (const Sighting& button : seen) {
                if (button.kind == Sighting::Kind::Button && button.pressable && overlap(*ad, button.box))
                    ADD_FAILURE() << "the native ad lies over a button at (" << button.box.centre().x << ", "
                                  << button.box.centre().y << ")";
            }
        }
        expectToastsClear(screen);
    }

    /// The host's toast and the game's message toast lie over no text, tile, picture or button, but on the screens
    /// that have no clear place for them.
    void expectToastsClear(const std::string& screen) const
    {
        const bool meant = ToastsMeantOver.contains(screen);
        const std::vector<Sighting> seen = inSightOnScreen();
        const auto expectClear = [&](const char* toast, const Rect& box, const std::vector<Sighting>& under,
                                     const std::function<bool(const Node&)>& ignored) {
            for (const std::string& covered : coveredBy(box, under, ignored)) {
                if (!meant)
                    ADD_FAILURE() << toast << " lies over " << covered;
            }
        };
        if (const std::optional<Rect> toast = runtime->overlay().getToastBox())
            expectClear("the toast", *toast, seen, [](const Node&) { return false; });
        for (const Toasts* message : findAll<Toasts>(nullptr)) {
            // Its banner, and what is drawn before it.
            const auto own = std::ranges::find_if(seen, [message](const Sighting& sighting) {
                return sighting.kind == Sighting::Kind::Picture && isUnder(*sighting.node, *message);
            });
            if (own != seen.end())
                expectClear("the message toast", own->box, {seen.begin(), own}, [](const Node&) { return false; });
        }
    }

    /// No picture overlaps a text's ink, unless the text lies wholly on it, as on its ground. What is larger than the
    /// text every way, as a button's face, may be its ground whatever part it lies on; and so may a plain square, a
    /// pattern tile or a shadow. A picture drawn after the text may be its ground only where the screen means it.
    static void expectNoPictureOverText(const std::vector<Sighting>& seen)
    {
        for (auto text = seen.begin(); text != seen.end(); ++text) {
            if (text->kind != Sighting::Kind::Text || !overlap(text->box, {{}, DesignSize}))
                continue;
            const auto& label = dynamic_cast<const Label&>(*text->node);
            for (auto picture = seen.begin(); picture != seen.end(); ++picture) {
                if (picture->kind != Sighting::Kind::Picture || !overlap(text->box, picture->box))
                    continue;
                const std::string& name = dynamic_cast<const Sprite&>(*picture->node).getImage();
                if (picture > text) {
                    if (!isMeantOver(*picture->node, label))
                        ADD_FAILURE() << name << " covers " << label.getString();
                    continue;
                }
                const Size ground = picture->box.size;
                const bool largerEveryWay =
                    ground.width > text->box.size.width && ground.height > text->box.size.height;
                const bool background = name == image::Square || name.starts_with("Pattern_") || name == "shadow.png" ||
                                        name == "Screen_Divider.png";
                if (!background && !largerEveryWay && !encloses(picture->box, text->box))
                    ADD_FAILURE() << label.getString() << " runs into " << name;
            }
        }
    }

    /// Where a screen means a picture to lie over a text: a ring around its number (the level medal, the revive's and
    /// the special set's clocks), the next board's tiles, which grow in over the solved answer, and a shade, such as
    /// the one that dims the prizes while the roll's tutorial points at its button.
    static bool isMeantOver(const Node& picture, const Label& /*text*/)
    {
        const std::string& name = dynamic_cast<const Sprite&>(picture).getImage();
        return name == image::Ring || name == "TimerProgressFill.png" || name == "OptionTile.png" ||
               (name == image::Square && picture.getOpacity() < 255);
    }

    /// Starts what flies amounts up ("+12", "+5 XP") and steps until they have come where they go; all the way, none
    /// lies over a text, a button or a picture, and nor do the coins that fly with them.
    void waitForFlyUpsToArrive(const Callback& start = {})
    {
        const auto flyUpParts = [this] {
            std::map<const Node*, Vec2> parts;
            for (const Node* node : findAll<Node>(nullptr)) {
                const auto* label = dynamic_cast<const Label*>(node);
                const auto* sprite = dynamic_cast<const Sprite*>(node);
                const bool amount = label && isAmount(*label);
                // A button's own amount and coin sink with its face as it is pressed.
                bool onButton = false;
                for (const Node* up = node->getParent(); up && !onButton; up = up->getParent())
                    onButton = dynamic_cast<const MenuItem*>(up) != nullptr;
                if ((amount || (sprite && sprite->getImage() == image::Coin)) && node->isShown() && !onButton)
                    parts[node] = node->getParent()->getTransformToWorld().apply(node->getPosition());
            }
            return parts;
        };
        auto before = flyUpParts();
        if (start)
            start();
        bool flown = false;
        // What each part flies over, once.
        std::set<std::string> faults;
        const auto report = [&faults] {
            for (const std::string& fault : faults)
                ADD_FAILURE() << fault;
        };
        for (int steps = 0; steps < 5 * StepsPerSecond; ++steps, step()) {
            const auto now = flyUpParts();
            std::set<const Node*> moving;
            bool amountMoves = false;
            for (const auto& [node, at] : now) {
                const auto was = before.find(node);
                if (was == before.end() || was->second != at) {
                    moving.insert(node);
                    amountMoves = amountMoves || dynamic_cast<const Label*>(node);
                }
            }
            before = now;
            if (!amountMoves) {
                if (flown)
                    return report();
                continue;
            }
            flown = true;
            const std::vector<Sighting> seen = inSightOnScreen();
            for (const Sighting& flying : seen) {
                if (!moving.contains(flying.node))
                    continue;
                const auto* label = dynamic_cast<const Label*>(flying.node);
                const std::string what = label ? label->getString() : "its coin";
                for (const std::string& covered :
                     coveredBy(flying.box, seen, [&](const Node& node) { return moving.contains(&node); }))
                    faults.insert(what + " flies over " + covered);
                if (const std::optional<Rect> toast = runtime->overlay().getToastBox();
                    toast && overlap(*toast, flying.box))
                    faults.insert(what + " flies under the toast");
            }
        }
        report();
        ADD_FAILURE() << (flown ? "an amount is still flying" : "no amount flies up");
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
    // The notice of a game that cannot save, at its longest and over all as the game shows it, and the toast of one
    // that is offline.
    Toasts* notice = director().getRunningScene()->addChild(
        make<Toasts>(
            "ProgressNotSaved",
            SavingNotice::textFor({.cause = Unwritable::Cause::OtherOwner, .folder = dataFolder, .owner = "root"})),
        {.z = 1000});
    notice->closeOnTouch();
    wait(1.1);
    inspect("menu-not-saved");
    notice->removeFromParent();
    script.answers["isInternetConnected"] = false;
    press(translate("Multiplayer"));
    wait(0.3);
    inspect("menu-offline");
    script.answers["isInternetConnected"] = true;
    wait(2.5);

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
        // A pop-up that pays flies the amount up from what was pressed, as it arrives.
        const auto pay = [&](const std::string& button, const Callback& answer) {
            waitForFlyUpsToArrive([&] {
                press(button);
                if (answer)
                    answer();
            });
            inspect(std::string(screen) + "-paid");
            wait(1);
        };
        const Callback video = [] { host().OnVideoAdsSuccess(); };
        if (type == BuyCoins)
            pay("INR  199.00", [] { host().OnInAppSuccess(PurchaseResultCode::CoinSet1PurchaseSucceed); });
        if (type == DailyBonus)
            pay(translate("Claim"), {});
        if (type == FreeCoins || type == NotEnoughCoins)
            pay(translate("WatchVideo"), video);
        if (openPopUp() == type)
            popUps()->PopUpTransitionAnimation(PopUpTransitionType::Out);
        wait(PopUpStage::SlideSeconds);
    }

    // The roll's first openings pulse its title.
    me_iMiniRollTutorial = 0;
    me_iMiniRollCount = 1;
    open(MiniRoll);
    Label* rollTitle = findLabel(translate("StopClock"));
    ASSERT_TRUE(rollTitle);
    // At its largest: the step before it shrinks.
    ASSERT_TRUE(waitUntil([&] { return rollTitle->getScale().y > 1.2F; }, 2));
    for (float grown = 0; rollTitle->getScale().y > grown; step())
        grown = rollTitle->getScale().y;
    inspect("prize-roll-pulse");
    // The title keeps a few units clear of its icon and of the close button, whose sides are in the ink.
    constexpr float Clearance = 4;
    const Rect title = inkOnScreen(*rollTitle);
    for (const Sighting& seen : sightAll(*find<PopUp>())) {
        const auto* sprite = dynamic_cast<const Sprite*>(seen.node);
        if (sprite && (sprite->getImage() == image::WatchIcon || sprite->getImage() == image::Close)) {
            EXPECT_GE(std::max(seen.box.left() - title.right(), title.left() - seen.box.right()), Clearance)
                << sprite->getImage();
        }
    }
    // The jackpot, which its counter shows on the 650th step.
    press(translate("Start") + " X1");
    step(650 - 2);
    waitForFlyUpsToArrive([&] { press(translate("Stop")); });
    inspect("prize-roll-paid");
    wait(1);
    popUps()->PopUpTransitionAnimation(PopUpTransitionType::Out);
    wait(PopUpStage::SlideSeconds);

    // The desktop host copies a share to the clipboard, and says so.
    open(Skip);
    press(translate("Share"));
    runtime->overlay().showToast(translate("HostCopied"));
    wait(0.3);
    inspect("skip-shared");
    waitForFlyUpsToArrive([] { host().OnVideoAdsSuccess(); });
    inspect("skip-paid");
    popUps()->PopUpTransitionAnimation(PopUpTransitionType::Out);
    wait(PopUpStage::SlideSeconds);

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
    waitForFlyUpsToArrive();
    inspect("shutter", false);
    inspectWhenOpen(PopUpType::LevelUp, "level-up", 7);
    press("Share_Icon.png");
    runtime->overlay().showToast(translate("HostCopied"));
    wait(0.3);
    inspect("level-up-shared");
    wait(2.5);
    waitForFlyUpsToArrive([this] {
        press(translate("Earn"));
        host().OnVideoAdsSuccess();
    });
    inspect("level-up-paid");
}

TEST_P(ScreensTest, TheChallengeAndTheSpecialSet)
{
    press(translate("Challenge"));
    ASSERT_TRUE(solveByTaps(*this));
    waitForFlyUpsToArrive();
    inspect("challenge-point");
    wait(7.5);
    inspect("challenge");
    pressBack();
    wait(0.3);
    inspect("challenge-back");
    inspectWhenOpen(PopUpType::Revive, "revive", 2);
    inspectWhenOpen(PopUpType::RushComplete, "challenge-results", 4);
    waitForFlyUpsToArrive([this] {
        press(translate("Earn"));
        host().OnVideoAdsSuccess();
    });
    inspect("challenge-results-paid");
    wait(2);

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
    pressBack();
    wait(0.3);
    inspect("match-back", false);
    wait(2.5);

    waitForFlyUpsToArrive([this] { ASSERT_TRUE(solveByTaps(*this)); });
    inspect("match-point", false);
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
