/*
 * Walks the node tree of the running scene once, on construction, and files what it meets as
 * pop-ups, buttons, text field, board, shutter and balance. Menu items go on to a second method,
 * which sorts out what is on screen and switched on. The name and menu queries ask the director
 * for the running scene again, so they fit the collected lists only while that scene still runs.
 */
#include "reliability/Screen.h"

#include "board/GameLayer.h"
#include "board/ShutterAnimation.h"
#include "core/ui/CoinCounter.h"
#include "core/ui/Layout.h"
#include "core/ui/PlayerBadge.h"
#include "engine/scene/TextField.h"
#include "menus/MenuScene.h"
#include "support/TestGame.h"
#include "versus/Tonts.h"

#include <cxxabi.h>

namespace quillo {

namespace {

std::string classOf(const Node& node)
{
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string qualified = name.get();
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, so the name is kept whole; a::B
    // gives B.
    return qualified.substr(qualified.rfind(':') + 1);
}

bool isOnScreen(const Node& node)
{
    return Rect{{}, DesignSize}.contains(screenCentreOf(node));
}

} // namespace

Screen::Screen()
{
    lookAt(*director().getRunningScene(), false);
}

std::string Screen::name() const
{
    std::string name = classOf(*director().getRunningScene());
    for (const PopUp* popUp : popUps)
        name += " / " + classOf(*popUp);
    return name;
}

bool Screen::isBareMenu() const
{
    return dynamic_cast<MenuScene*>(director().getRunningScene()) && !director().isChangingScene() && popUps.empty();
}

void Screen::lookAt(const Node& node, bool inPopUp)
{
    // In a match the player's badge is only a picture.
    if (!node.isVisible() || (me_eGameMode == GAME_MULTIPLAYER && typeid(node) == typeid(PlayerBadge)))
        return;
    // The walk ends here, so nothing below a button is noted.
    if (const auto* button = dynamic_cast<const MenuItem*>(&node))
        return noteButton(*button, inPopUp);

    // The taunts are built like a pop-up, but are a fixture of the match's screen.
    if (const auto* popUp = dynamic_cast<const PopUp*>(&node); popUp && typeid(node) != typeid(Tonts)) {
        popUps.push_back(popUp);
        // This changes the call's own copy of the flag, so it marks this node's descendants and
        // not its siblings.
        inPopUp = true;
    } else if (typeid(node) == typeid(TextField)) {
        textField = &node;
    } else if (typeid(node) == typeid(GameLayer)) {
        board = static_cast<const GameLayer*>(&node);
    } else if (typeid(node) == typeid(ShutterAnimation)) {
        shutterIsDown = isOnScreen(*node.getChildren().front());
    } else if (typeid(node) == typeid(CoinCounter)) {
        balance = dynamic_cast<const Label*>(node.getChildren().back().get());
    }
    for (const Ref<Node>& child : node.getChildren())
        lookAt(*child, inPopUp);
}

void Screen::noteButton(const MenuItem& button, bool inPopUp)
{
    if (!isOnScreen(button))
        return;
    buttons.push_back(&button);
    const auto* menu = dynamic_cast<const Menu*>(button.getParent());
    // A button whose parent is no Menu stays out of the live list even when it is enabled itself.
    if (button.isEnabled() && menu && menu->isEnabled()) {
        liveButtons.push_back(&button);
        liveScreenButtons += inPopUp ? 0 : 1;
    }
}

} // namespace quillo
