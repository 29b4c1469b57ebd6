#pragma once

#include "economy/CoinPopUp.h"

namespace quillo {

class CMenuItemImage;
class LevelMedal;
class StripCurtain;

/// The full-screen celebration of a new experience level. The screen has already raised the level and paid its reward;
/// a video here triples that. Next is the only way out, and reports "Close" once everything has left the screen.
class LevelUpPopUp final : public CoinPopUp {
public:
    explicit LevelUpPopUp(Callback onResult);

private:
    void buildRibbon();
    void buildRewardRow();
    void buildButtons();
    Node* addRisingButton(Ref<CMenuItemImage> button, Vec2 at, Scale stretch);
    /// Moves a node that is in its place to below the screen, from where it will rise.
    void addRiser(Node& node);

    void LoadLevelUpElement();
    void UnLoadLevelUpElement();
    void setEnableMenuItem(bool enable);
    void pauseButtons();

    void OnEarnCoinButtonPressed();
    void OnShareButtonPressed();
    void OnLeaderboardButtonPressed();
    void OnVideoAdsSucceed();
    void UpdateCoinCount();

    StripCurtain* m_pStripLayer = nullptr;
    LevelMedal* m_pMedal = nullptr;
    Sprite* m_pRibbon = nullptr;
    Label* m_pRewardLabel = nullptr;
    CMenuItemImage* m_pEarnButton = nullptr;
    std::vector<Node*> m_risers; ///< The reward row and the buttons.
};

} // namespace quillo
