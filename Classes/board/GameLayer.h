#pragma once

#include "core/Globals.h"
#include "core/Prelude.h"

#include <memory>

namespace quillo {

class AnswerObjectManager;
class BoardDisplay;
class LevelManager;
class LifeBarParentLayer;
class OptionObjectManager;

/// The board of one puzzle, in every mode. It runs the game's only play loop, and hands each touch to the display and
/// to the tiles.
class GameLayer final : public Layer {
public:
    /// Loads a puzzle for me_eGameMode. Play starts at once unless me_bIsShutter is set.
    GameLayer();
    ~GameLayer() override;

    /// Also sets me_eGameMode.
    void setHudLayer(BoardDisplay* hud, eGameMode mode);
    /// Null once the game has moved on to another mode: an outgoing board still ticks while its scene slides away.
    BoardDisplay* getHudLayer() const;

    // None of these is ever null.
    LevelManager* getLevelManager() const { return m_pLevelManager.get(); }
    AnswerObjectManager* getAnswerManager() const { return m_pAnswerManager.get(); }
    OptionObjectManager* getoptionsManager() const { return m_pOptionManager.get(); }
    LifeBarParentLayer* getLifeBarParentLayer() const { return m_pLifeBar; }

    /// Fades over to the next career puzzle.
    static void OnLevelCompleted();
    /// Cuts to the next versus puzzle.
    static void ReloadNewPuzzleMultiPlayer();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void OnUpdateFrame(float dt);
    bool displayHearsTouches() const;

    BoardDisplay* m_pHudLayer = nullptr;
    eGameMode m_eMode = GAME_NONE;
    LifeBarParentLayer* m_pLifeBar = nullptr;
    std::unique_ptr<AnswerObjectManager> m_pAnswerManager;
    std::unique_ptr<OptionObjectManager> m_pOptionManager;
    std::unique_ptr<LevelManager> m_pLevelManager;
    Vec2 m_touchStart;
    bool m_bMoved = false; ///< The touch has become a drag, and will not end as a tap.
};

} // namespace quillo
