#pragma once

#include "core/Prelude.h"

namespace quillo {

class GameLayer;

/// What the board needs of the heads-up display that lies over it. Each mode has its own kind.
class BoardDisplay : public Layer {
public:
    /// Called once, when the scene has built both; the constructor cannot reach the board yet.
    virtual void setGameLayer(GameLayer* board) { m_pGameLayer = board; }
    GameLayer* getGameLayer() const { return m_pGameLayer; }

    /// A step of play.
    virtual void OnUpdateFrame(float dt) = 0;
    /// A step while play is paused.
    virtual void onupdateForRevive(float /*dt*/) {}
    /// A touch that no button took. The versus display hears it only in play, the special one only out of play.
    virtual void OnTouchBegan(Vec2 point) = 0;
    virtual void OnTouchCancelled(Vec2 /*point*/) {}
    /// The row spells a word. Never called in the special mode, whose board has no tiles.
    virtual void OnAnswerCompleted() {}

protected:
    GameLayer* m_pGameLayer = nullptr;
};

} // namespace quillo
