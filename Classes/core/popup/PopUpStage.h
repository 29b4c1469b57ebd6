#pragma once

#include "core/popup/PopUp.h"

namespace quillo {

/// Holds one pop-up at a time over a dimmed screen, and slides it in and out. Add it at (0, 0).
class PopUpStage : public Node {
public:
    static constexpr float SlideSeconds = 0.5;
    static constexpr Vec2 OffLeft{-384, 512};
    static constexpr Vec2 OffRight{1152, 512};

    /// Null when there is none.
    PopUp* getPopUp() const { return m_popUp; }
    bool isSlidingIn() const { return m_phase == Phase::Entering; }
    /// From the start of the slide-out until the removal.
    bool isClosing() const { return m_phase == Phase::Closing; }
    /// Whether a pop-up is up, has slid in and is not leaving.
    bool isAtRest() const { return m_phase == Phase::Open; }
    /// Whether a pop-up is up and the design point lies outside its dialog.
    bool isOutside(Vec2 point) const;

    /// Dims the screen and slides the pop-up in from the left. The stage must be empty.
    void PopUpEnterAnimation(Ref<PopUp> popUp, Callback onEntered = {});
    /// Slides the pop-up out, removes it and the dim, and then calls back. With no pop-up up, or one that is closing
    /// already, it does nothing.
    void PopUpExitAnimation(Vec2 to, Callback onGone);

protected:
    static constexpr int DimOpacity = 230;

    /// Takes the pop-up as it is placed, open at once.
    void hold(Ref<PopUp> popUp);
    void slideIn(Vec2 to, Callback onEntered);
    /// Marks the pop-up as closing. False if there is none, or it is closing already.
    bool beginClosing();
    void removePopUp();

    void AddAlphaBg();
    void RemoveAlphaBg();
    Sprite* getDim() const { return m_dim; }

private:
    enum class Phase { Empty, Entering, Open, Closing };

    PopUp* m_popUp = nullptr;
    Sprite* m_dim = nullptr;
    Phase m_phase = Phase::Empty;
};

} // namespace quillo
