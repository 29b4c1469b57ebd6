#pragma once

#include "core/Prelude.h"

#include <string>
#include <vector>

namespace quillo {

class GameLayer;
class PopUp;

/// One look at the running scene. Its pointers hold until the next step.
class Screen {
public:
    Screen();

    /// The classes of the scene and its pop-ups: "MenuScene / SettingPopUp".
    std::string name() const;
    /// The main menu with nothing over it.
    bool isBareMenu() const;
    /// That, with all of its buttons on.
    bool isIdleMenu() const { return isBareMenu() && liveButtons.size() == buttons.size(); }

    std::vector<const PopUp*> popUps;
    /// All that are shown within the design area, and those of them that are switched on.
    std::vector<const MenuItem*> buttons;
    std::vector<const MenuItem*> liveButtons;
    /// Switched on, and no part of a pop-up.
    int liveScreenButtons = 0;
    const Node* textField = nullptr;
    const Label* balance = nullptr;
    const GameLayer* board = nullptr;
    bool shutterIsDown = false;

private:
    void lookAt(const Node& node, bool inPopUp);
    void noteButton(const MenuItem& button, bool inPopUp);
};

} // namespace quillo
