/*
 * Drives one puzzle: it steps the display and the level while play runs, and turns touches into
 * presses, drags and taps for the tiles. A touch starts in onTouchBegan, may become a drag in
 * onTouchMoved, and counts as a tap in onTouchEnded if it did not. Ended or cancelled, it releases
 * the tiles. The game state decides who is served, and getHudLayer() cuts the display off once the
 * board's mode is no longer the current one.
 */
#include "board/GameLayer.h"

#include "board/AnswerObjectManager.h"
#include "board/GameScene.h"
#include "board/LevelManager.h"
#include "board/LifeBarParentLayer.h"
#include "board/OptionObjectManager.h"
#include "core/ui/Kit.h"
#include "engine/app/Director.h"
#include "progress/SessionManager.h"
#include "versus/MultiplayerGamescene.h"

namespace quillo {

namespace {

/// A touch that strays farther than this from its start is a drag.
constexpr float DragThreshold = 50;

bool isPlaying()
{
    return gameState() == eGameState::Playing;
}

} // namespace

GameLayer::GameLayer()
{
    schedule(method(this, &GameLayer::OnUpdateFrame));
    setTouchEnabled(true);

    addChild(makeBackground(palette::Plum, palette::Rose, session().getPatternTextureName()));
    m_pLifeBar = addChild(make<LifeBarParentLayer>(), {.at = fromTop(384, 356), .scale = upright()});
    m_pAnswerManager = std::make_unique<AnswerObjectManager>(*this);
    m_pOptionManager = std::make_unique<OptionObjectManager>(*this);
    m_pLevelManager = std::make_unique<LevelManager>(*this);

    if (!me_bIsShutter)
        setGameState(eGameState::Playing);
}

// Defined here, where the managers' types are complete, as their unique_ptrs need.
GameLayer::~GameLayer() = default;

void GameLayer::setHudLayer(BoardDisplay* hud, eGameMode mode)
{
    me_eGameMode = m_eMode = mode;
    m_pHudLayer = hud;
}

BoardDisplay* GameLayer::getHudLayer() const
{
    return m_eMode == me_eGameMode ? m_pHudLayer : nullptr;
}

void GameLayer::OnLevelCompleted()
{
    // Set before the scene is made, because the new board's constructor reads it to decide whether
    // play starts at once.
    me_bIsShutter = true;
    director().replaceScene(make<GameScene>(), Transition::crossFade(0.5));
}

void GameLayer::ReloadNewPuzzleMultiPlayer()
{
    me_bIsShutter = true;
    director().replaceScene(make<MultiplayerGamescene>());
}

void GameLayer::OnUpdateFrame(float dt)
{
    BoardDisplay* hud = getHudLayer();
    if (!hud)
        return;
    if (isPlaying()) {
        hud->OnUpdateFrame(dt);
        m_pLevelManager->update();
    } else if (gameState() == eGameState::Paused) {
        hud->onupdateForRevive(dt);
    }
}

bool GameLayer::displayHearsTouches() const
{
    switch (m_eMode) {
    case GAME_MULTIPLAYER: return isPlaying();
    case GAME_SPECIAL: return !isPlaying();
    default: return true;
    }
}

bool GameLayer::onTouchBegan(const Touch& touch)
{
    m_touchStart = toNodeSpace(touch.location);
    m_bMoved = false;

    // Read before the display hears the touch, as the display may change the state. A touch that
    // ends a pause there does not press a tile too.
    const bool reachesTiles = isPlaying();
    if (BoardDisplay* hud = getHudLayer(); hud && displayHearsTouches())
        hud->OnTouchBegan(m_touchStart);
    if (reachesTiles)
        m_pLevelManager->onTouchBegan(m_touchStart);
    return true;
}

void GameLayer::onTouchMoved(const Touch& touch)
{
    const Vec2 point = toNodeSpace(touch.location);
    if (!isPlaying() || point.distanceTo(m_touchStart) <= DragThreshold)
        return;
    // Stays set for the rest of the touch, so coming back to within 50 of the start does not make
    // it a tap again.
    m_bMoved = true;
    m_pLevelManager->onTouchMoved(point);
}

void GameLayer::onTouchEnded(const Touch& touch)
{
    if (isPlaying() && !m_bMoved)
        m_pLevelManager->onTouchFromGameLayer(toNodeSpace(touch.location));
    // Runs after a drag or a pause too, or a pressed tile would stay pressed.
    m_pLevelManager->releaseTiles();
}

void GameLayer::onTouchCancelled(const Touch& touch)
{
    m_pLevelManager->releaseTiles();
    if (BoardDisplay* hud = getHudLayer())
        hud->OnTouchCancelled(toNodeSpace(touch.location));
}

} // namespace quillo
