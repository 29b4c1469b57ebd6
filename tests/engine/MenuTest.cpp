/*
 * Presses a menu button in the ways a finger can and checks which of selected, unselected and
 * pressed it reports. A probe behind the menu hears a touch that the menu does not claim, which
 * shows a refusal as clearly as a press. The tests that try several cases call rebuild() before
 * each, since a case may disable, move or remove what the last one used.
 */
#include "EngineTest.h"

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"

namespace engine {
namespace {

constexpr Vec2 OnButton{200, 200};
constexpr Vec2 Beside{200, 400};

Ref<Node> square()
{
    Ref<Node> node = make<Node>();
    node->setContentSize({100, 100});
    return node;
}

class Button final : public MenuItemSprite {
public:
    explicit Button(Journal& journal)
        : MenuItemSprite(square(), square(), nullptr, [&journal](MenuItem&) { journal.add("pressed"); }),
          m_journal(journal)
    {}

    void selected() override
    {
        MenuItemSprite::selected();
        m_journal.add("selected");
    }

    void unselected() override
    {
        MenuItemSprite::unselected();
        m_journal.add("unselected");
    }

private:
    Journal& m_journal;
};

class MenuTest : public EngineTest {
public:
    MenuTest()
    {
        addProbe(scene(), "behind", {.z = -1});
        rebuild();
    }

    void rebuild()
    {
        panel->removeAllChildren();
        // Undoes the scale and the visibility that an earlier case may have changed on the panel,
        // which is kept.
        panel->place({.scale = 1, .visible = true});
        menu = panel->addChild(make<Menu>());
        button = menu->addChild(make<Button>(journal), {.at = OnButton});
    }

    // The base fixture has launched its engine by now, so there is a running scene to add to.
    Node* panel = scene().addChild(make<Node>());
    Menu* menu = nullptr;
    Button* button = nullptr;
};

TEST_F(MenuTest, ClaimsOnlyOnAVisibleEnabledItem)
{
    struct Case {
        Callback change;
        Vec2 at;
        bool presses;
    };
    const Case cases[] = {
        {[] {}, {250, 150}, true},
        {[&] { button->setOpacity(0); }, OnButton, true},
        {[&] { panel->setScale(2); }, {490, 490}, true},
        {[&] { button->setRotation(45); }, {245, 245}, false},
        {[&] {
             button->addChild(square(), {.at = {0, 200}});
         },
         Beside, false},
        {[&] { button->setEnabled(false); }, OnButton, false},
        {[&] { button->setVisible(false); }, OnButton, false},
        {[&] { menu->setEnabled(false); }, OnButton, false},
        {[&] { panel->setVisible(false); }, OnButton, false},
    };
    for (const auto& [change, at, presses] : cases) {
        rebuild();
        change();
        tap(at);
        EXPECT_EQ(journal.take(), presses ? "selected unselected pressed" : "behind.began behind.ended");
    }
}

TEST_F(MenuTest, TheImagesFollowTheTouchOffAndOnAgain)
{
    const auto shown = [this] {
        return std::pair(button->getNormalImage()->isVisible(), button->getSelectedImage()->isVisible());
    };
    send({Kind::TouchBegan, OnButton});
    EXPECT_EQ(shown(), std::pair(false, true));
    send({Kind::TouchMoved, Beside});
    EXPECT_EQ(shown(), std::pair(true, false));
    // No move back was sent: the end of the touch on the button selects it again and then fires
    // it.
    send({Kind::TouchEnded, OnButton});
    EXPECT_EQ(journal.take(), "selected unselected selected unselected pressed");
}

TEST_F(MenuTest, ABrokenOffPressUnselectsWithoutFiring)
{
    const Callback breaks[] = {
        [&] {
            send({Kind::TouchMoved, Beside}), send({Kind::TouchEnded, Beside});
        },
        [&] { send({Kind::TouchCancelled}); },
        [&] { button->setEnabled(false); },
        [&] { menu->setEnabled(false); },
        [&] { button->removeFromParent(); },
        [&] { menu->removeFromParent(); },
    };
    for (const Callback& breakOff : breaks) {
        rebuild();
        send({Kind::TouchBegan, OnButton});
        breakOff();
        step();
        // The touch ends on the button's place, so a press that had survived the break would fire
        // here.
        send({Kind::TouchEnded, OnButton});
        EXPECT_EQ(journal.take(), "selected unselected");
    }
}

TEST_F(MenuTest, AHandlerMayReplaceItselfAndRemoveItsMenu)
{
    button->setHandler([this, done = note("done")](MenuItem& item) {
        // This drops the handler that is running and the next line removes its menu, yet the
        // captures and the menu are used afterwards. Both have to be kept until the handler
        // returns.
        item.setHandler(nullptr);
        panel->removeAllChildren();
        menu->setEnabled(false);
        done();
    });
    tap(OnButton);
    EXPECT_EQ(journal.take(), "selected unselected done");
}

TEST_F(MenuTest, ALabelItemSettlesAtItsOwnScaleAfterQuickTaps)
{
    const Ref<Label> label = make<Label>("Credits", Font::system("Arial", 30));
    const Node* item = menu->addChild(make<MenuItemLabel>(label, nullptr), {.at = Beside, .scale = {1, 0.5}});
    tap(Beside);
    tap(Beside);
    // Two taps take four steps, so the item is still enlarged. Were the second tap to take that
    // size for the item's own, it would not settle at 1 by 0.5.
    EXPECT_GT(item->getScale().x, 1);
    step(30);
    EXPECT_EQ(item->getScale(), Scale(1, 0.5));
}

} // namespace
} // namespace engine
