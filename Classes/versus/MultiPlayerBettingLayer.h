#pragma once

#include "core/Prelude.h"
#include "core/popup/PopUpType.h"

namespace quillo {

class BetSelectionPopup;
class MenuLayer;
class PopUpStage;

/// The versus lobby, laid over the main menu: first the stake list, then the search for an opponent. It ends by calling
/// MenuLayer::removeMatchLayer(), which removes it.
class MultiPlayerBettingLayer final : public Layer {
public:
    explicit MultiPlayerBettingLayer(MenuLayer* menu);

    /// Claims every touch while a stage is up. A tap outside the stake list closes the lobby.
    bool OnTouchBegan(Vec2 location);
    /// The back key closes the lobby, unless the fee has been paid.
    void OnKeyButtonPressed();

private:
    /// Where the player goes once the stage has slid out.
    enum class Next { Menu, Matching, Match };

    void AddBetSelectionPopUp();
    void AddPlayerMatchingPopUp();
    void PopUpCallBack();
    void MatcLayerPopUpCallBack();
    void cancel();
    void leaveStageFor(Next next);
    void UnLoadPopUp();
    void checkBalance();
    BetSelectionPopup* getStage() const;

    MenuLayer* m_pMenuLayer = nullptr;
    PopUpStage* m_pPopUps = nullptr;
    Next m_next = Next::Menu;
    bool m_bEntered = false; ///< The stake list has slid in.
};

} // namespace quillo
