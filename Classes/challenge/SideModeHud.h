#pragma once

#include "board/BoardDisplay.h"
#include "board/TimedModes.h"

namespace engine {
class ProgressTimer;
}

namespace quillo {

class CoinCounter;
class PopUpManager;
class ShutterAnimation;
enum class eGameState;
enum class eScreenType;
enum class PopUpType;

/// What the displays of the challenge and of the special set have alike: the shutter, the coins and the pop-ups.
class SideModeHud : public BoardDisplay {
public:
    /// The tag of the action that holds the display's next delayed step; whatever makes that step needless stops it.
    static constexpr int PendingStepAction = 1;

    void OnTouchBegan(Vec2 point) override;
    void onKeyReleased(Key key) override;
    /// Whether the back key was pressed within the last two seconds of play.
    bool IsBack() const { return m_backWindow.isOpen(); }
    void setBackStatus(bool pressed) { m_backWindow.setOpen(pressed); }

    virtual void setEnableUIButtons(bool enable);
    /// Shows or hides the clear button. No puzzle asks for it yet.
    void setClearButtonEnable(bool enable);
    void setClearButtonsPosition(Vec2 position);

    /// Shows the stored balance.
    virtual void UpdateCoins();
    /// From now on the event "UpdateCoins" calls UpdateCoins().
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

protected:
    /// Builds the clear button and the open shutter.
    SideModeHud();

    /// The last step of building: adds the coin counter, the menu and the pop-up manager, and holds play.
    void finishScreen(eScreenType screen);
    /// Switches the buttons off and opens the pop-up in that state.
    void openPopUp(PopUpType type, eGameState state);
    /// The coin shop and its kin, which both screens open alike. Any other type changes nothing.
    void openCoinPopUp(PopUpType type);

    /// Credits what the host has granted, and resumes play.
    void receiveHostReward(int coins);
    void resumeAfterHost();

    /// Runs a ring to the percentage in a second.
    static void fillRing(ProgressTimer& ring, float percentage, Callback done);

    ShutterAnimation* m_shutter = nullptr;
    CoinCounter* m_coinCounter = nullptr;
    PopUpManager* m_popUpManager = nullptr;
    Ref<Menu> m_menu = make<Menu>();
    BackPressWindow m_backWindow;

private:
    void buildClearButton();
    void OnClearButtonPressed();

    MenuItem* m_clearButton = nullptr;
    bool m_hearsCoinEvent = false;
};

} // namespace quillo
