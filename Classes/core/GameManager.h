#pragma once

namespace quillo {

enum class eGameState {
    Playing,  ///< The board takes touches and the clocks run.
    Paused,   ///< A pop-up or the shutter is up.
    Answered, ///< The puzzle is over.
};

/// Holds the state of play.
class GameManager {
public:
    static GameManager* getInstance();

    void SetGameState(eGameState state) { m_state = state; }
    eGameState getGameState() const { return m_state; }

private:
    static GameManager* m_PtrGameManager;

    eGameState m_state = eGameState::Paused;
};

eGameState gameState();
void setGameState(eGameState state);
/// What a pop-up does to the state as it comes and goes: a finished puzzle stays finished.
void setGameStateUnlessAnswered(eGameState state);

} // namespace quillo
