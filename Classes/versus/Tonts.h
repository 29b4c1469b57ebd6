#pragma once

#include "core/popup/PopUp.h"

namespace quillo {

/// The taunts of a versus puzzle: the player's list of six, and a banner for each side that slides in for six seconds.
/// It is laid out in design coordinates, and calls back when the player has chosen a taunt.
class Tonts final : public PopUp {
public:
    explicit Tonts(Callback onTauntSent);

    /// Opens the list, which starts closed.
    void enablePlayerTouches();
    void disablePlayerTouches();

    /// Shows a taunt of the opponent's. Only one who is about to leave may say goodbye.
    void setTontsMultiplayer(bool leaving);
    /// Sends both banners off the screen.
    void setdisableTontMesg();

    /// Taunt 1 to 6 in the current language.
    static std::string getTontDescription(int number);

    /// Drops the list's ground by its own height, and lifts it again.
    void AnimateTonts();
    /// Fades the list's ground out.
    void ExitAnimation();

private:
    struct Banner {
        Node* node = nullptr;
        Label* text = nullptr;
        Vec2 away;
        Vec2 shown;
        float exitSeconds = 0;

        void show(int taunt) const;
        Action exit() const;
    };

    void buildList();
    Banner addBanner(float awayX, float shownX, float exitSeconds);
    void itemAction(MenuItem& item);

    Node* m_pList = nullptr;
    Sprite* m_pListBackground = nullptr;
    Banner m_playerBanner;
    Banner m_opponentBanner;
};

} // namespace quillo
