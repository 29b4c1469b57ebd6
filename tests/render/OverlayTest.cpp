/*
 * Drives the sheets and toasts that are laid over the game. The tests draw the overlay to a canvas
 * to find its buttons by their colour, then inject touches and keys, run a step and take the
 * sheet's choice. Toasts are followed through the steps of their life, by their lit pixels or by
 * the box they report, also while menu buttons are in their way.
 */
#include "RenderTest.h"

#include "engine/overlay/Overlay.h"
#include "engine/overlay/OverlayStyle.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sightings.h"

namespace engine {
namespace {

using enum InputEvent::Kind;

/// On a tall frame, where design units are not square.
class OverlayTest : public RenderTest {
public:
    // The frame is narrower in proportion than the design area, so one unit covers fewer pixels
    // across than upwards.
    OverlayTest() : RenderTest({540, 960}) {}

    void renderOverlay()
    {
        Canvas canvas;
        overlay.draw(canvas);
        render(canvas);
    }

    /// The lowest point above `x` on the first button.
    Vec2 findFirstButton(float x)
    {
        renderOverlay();
        Vec2 point(x, 0);
        // Climbs unit by unit from the bottom edge. If no button colour is met, the loop ends near
        // the top and returns that point, so a missing button shows up as a failed press.
        while (point.y < Design.height - 1 && colorAt(point) != overlay_style::Amber)
            ++point.y;
        return point;
    }

    std::optional<int> choiceAfter(std::initializer_list<InputEvent> events)
    {
        for (const InputEvent& event : events)
            platform.inject(event);
        // Injected events take effect in this step, so the choice can be taken only after it.
        run(1);
        return overlay.takeSheetChoice();
    }

    Overlay& overlay = engine->overlay();
};

TEST_F(OverlayTest, ASheetReportsEachPressOnce)
{
    Sheet sheet{"Store", {"500 coins", "हिन्दी\t12"}, {"Buy", "Cancel"}};
    overlay.showSheet(sheet);
    const Vec2 first = findFirstButton(250) + Vec2(0, 10);
    // The two buttons lie side by side, so the mirror image of a point on the first is on the
    // second.
    const Vec2 second(Design.width - first.x, first.y);

    EXPECT_EQ(choiceAfter({{TouchBegan, second}, {TouchEnded, second}}), 1);
    // Taking the choice has used it up.
    EXPECT_EQ(choiceAfter({}), std::nullopt);
    // A press that ends on another button counts for neither.
    EXPECT_EQ(choiceAfter({{TouchBegan, first}, {TouchMoved, second}, {TouchEnded, second}}), std::nullopt);
    EXPECT_EQ(choiceAfter({{TouchBegan, {5, 5}}, {TouchEnded, {5, 5}}}), std::nullopt);
    EXPECT_EQ(choiceAfter({{.kind = KeyPressed, .key = Key::Enter}}), 0);
    EXPECT_EQ(choiceAfter({{.kind = KeyPressed}, {.kind = KeyReleased}}), Overlay::Cancelled);

    // The finger stays down while the sheet is shown again with another line, and is lifted on the
    // new one.
    EXPECT_EQ(choiceAfter({{TouchBegan, first}}), std::nullopt);
    sheet.lines[0] = "499 coins";
    overlay.showSheet(sheet);
    EXPECT_EQ(choiceAfter({{TouchEnded, first}}), 0) << "a countdown must not spoil a press";
    EXPECT_TRUE(overlay.isSheetUp());

    overlay.closeSheet();
    EXPECT_FALSE(overlay.handle({TouchBegan, first}));
}

TEST_F(OverlayTest, ALongSheetKeepsItsButtonsOnScreen)
{
    overlay.showSheet({"Achievements", std::vector<std::string>(40, "తెలుగు\t12"), {"Close"}});
    const Vec2 button = findFirstButton(384) + Vec2(0, 10);
    EXPECT_GT(button.y, 30);
    EXPECT_EQ(choiceAfter({{TouchBegan, button}, {TouchEnded, button}}), 0);
}

TEST_F(OverlayTest, AToastKeepsItsProportionsAndGoesAfterAboutTwoSeconds)
{
    overlay.showToast("Copied");
    // The toast must still be there after 120 steps and gone after 150.
    run(120);
    renderOverlay();
    EXPECT_NEAR(static_cast<double>(litArea().width()) / litArea().height(), 2.17, 0.1);
    run(30);
    renderOverlay();
    EXPECT_EQ(litArea(), PixelRect());
}

TEST_F(OverlayTest, AToastStaysOffTheButtonsUnderIt)
{
    overlay.showToast("Copied to the clipboard, ready to share.");
    const Rect usual = *overlay.getToastBox();

    // A button where the toast would be, and under that one that is off, which is as much in the way.
    const auto makeButton = [] {
        auto face = make<Node>();
        face->setContentSize({400, 60});
        return make<MenuItemSprite>(face, nullptr, nullptr, [](MenuItem&) {});
    };
    Menu* menu = scene->addChild(make<Menu>());
    MenuItem* button = menu->addChild(makeButton(), {.at = usual.centre()});
    // The centres are 70 units apart and the buttons 60 high, which leaves a gap of 10, too low
    // for the toast to slip into.
    MenuItem* off = menu->addChild(makeButton(), {.at = usual.centre() - Vec2{0, 70}});
    off->setEnabled(false);
    const auto boxOf = [](const MenuItem& item) {
        return item.getTransformToWorld().apply(Rect{{}, item.getContentSize()});
    };
    ASSERT_TRUE(overlaps(boxOf(*button), usual));
    run(1);
    const Rect moved = *overlay.getToastBox();
    EXPECT_FALSE(overlaps(boxOf(*button), moved));
    EXPECT_FALSE(overlaps(boxOf(*off), moved));
    EXPECT_GT(moved.bottom(), usual.bottom()) << "the way down is shut";

    // Once the way is clear it stays where it is, and a new toast comes in its usual place.
    menu->removeFromParent();
    run(1);
    EXPECT_EQ(*overlay.getToastBox(), moved);
    overlay.showToast("Copied");
    EXPECT_NEAR(overlay.getToastBox()->bottom(), usual.bottom(), 0.01);
    run(150);
    EXPECT_FALSE(overlay.getToastBox());
}

} // namespace
} // namespace engine
