#pragma once

#include "core/popup/PopUpType.h"
#include "versus/StakeListPopUp.h"

namespace quillo {

class CoinBox;
class PlayerMatchLayer;

/// Either stage of the versus lobby.
///
/// The stake list reports "Bet1" to "Bet5", or "Close". The matching screen takes the fee when it finds an opponent and
/// then reports "None", which starts the match; if it finds none, it takes nothing and reports "Close".
class BetSelectionPopup final : public StakeListPopUp {
public:
    /// `type` is StakeList or PlayerMatching.
    BetSelectionPopup(Callback onResult, PopUpType type);

    PopUpType getType() const { return m_type; }
    /// From the moment that the fee is taken.
    bool isOpponentFound() const { return m_bOpponentFound; }

    /// A search that is still running ends without a result.
    void onClosing() override;

private:
    /// One of the two players on the matching screen.
    struct Contender {
        Sprite* frame = nullptr;
        Label* name = nullptr;
        CoinBox* stake = nullptr;
    };

    // The stake list.
    void loadBetSelectionPopUp();
    void addBuyButton(Vec2 point, int row, int fee);
    void addWinItemsCount(Vec2 point, int win);

    // The matching screen, in the order in which things happen.
    void loadPlayerMatchingPopUp();
    void AddDividerAndAnimation();
    Contender addContender(std::string_view avatar, std::string_view name, Vec2 stakeAt);
    void MoveOutPhotoFrames();
    void AddOpponentMatchLayer();
    void playerMatchDone();
    void moveFramesToActualPosition();
    void MoveLayer();
    void fadeInAnimation();
    void coinAddingAnimations();
    void countLandedCoin();
    void playerMatchDoneNavigateToGamePlay();
    void playerNotAvailable();
    void playerMatchnotDoneNavigateMenu();

    PopUpType m_type = PopUpType::None;
    bool m_bOpponentFound = false;
    int m_iLandedCoins = 0;
    Contender m_player;
    Contender m_opponent;
    CoinBox* m_pPotBox = nullptr;
    PlayerMatchLayer* m_pReelWindow = nullptr;
    MenuItem* m_pCloseButton = nullptr;
};

} // namespace quillo
