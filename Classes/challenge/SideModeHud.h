#pragma once

#include "core/Prelude.h"
#include "engine/scene/Layer.h"

namespace quillo {

class GameLayer;

/// What the displays of the challenge and of the special set have alike: a shutter, a coin counter and a pop-up
/// manager.
class SideModeHud : public Layer {
public:
    /// The tag of the action that holds the display's next delayed step; whatever makes that step needless stops it.
    static constexpr int PendingStepAction = 1;

    void setGameLayer(GameLayer* board);
    void OnTouchBegan(Vec2 point);
    void onKeyReleased(Key key) override;

    virtual void setEnableUIButtons(bool enable);
    /// Shows the stored balance.
    virtual void UpdateCoins();
    /// From now on the event "UpdateCoins" refreshes the balance.
    void CreateUpdateCoinEvent();

    void LoadOtherPopUpWithDelay(float delay, std::string_view name);
    /// Opens the pop-up that a result name asks for. A name that this screen does not know changes nothing.
    virtual void LoadOtherPopUp(std::string_view name) = 0;

    void OpenShutterAndStartGame();
    virtual void startGame();
    /// Stops play and closes the shutter; `onClosed` runs behind it.
    virtual void OnGamePause(Callback onClosed);
    /// Ends the session and returns to the main menu.
    virtual void OnBackButtonPressed();
};

} // namespace quillo
