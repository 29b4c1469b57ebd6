/*
 * Gives the menu tests shorthand for the live menu and its buttons, banner and pictures, read from
 * the scene or from the recorded requests. menu() and buttonsAreOn() dereference what they find,
 * so the menu must be there.
 */
#pragma once

#include "menus/MenuLayer.h"
#include "menus/MenuScene.h"
#include "support/GameTest.h"

#include <algorithm>

namespace quillo {

class MenusTest : public GameTest {
protected:
    static constexpr Vec2 OutsideAnyPopUp{20, 20};

    MenuLayer& menu() const { return *find<MenuLayer>(); }

    /// Builds the menu anew, as the way back from a game does, and forgets the requests made before.
    void returnToMenu()
    {
        script.requests.clear();
        director().replaceScene(make<MenuScene>());
        step();
    }

    bool buttonsAreOn() const { return findButton("PlayIcon.png")->isEnabled(); }

    // The latest of the two requests decides; with neither recorded since the last clearing, the
    // banner counts as down.
    bool bannerIsUp() const
    {
        const auto last =
            std::find_if(script.requests.rbegin(), script.requests.rend(), [](const std::string& request) {
                return request == "showBanner 1" || request == "hideBanner";
            });
        return last != script.requests.rend() && *last != "hideBanner";
    }

    bool showsPicture(std::string_view image, Node* under = nullptr) const
    {
        return std::ranges::any_of(findAll<Sprite>(under), [image](const Sprite* sprite) {
            return sprite->isShown() && sprite->getImage() == image;
        });
    }
};

} // namespace quillo
