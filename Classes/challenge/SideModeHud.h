#pragma once

#include "board/SoloDisplay.h"
#include "board/TimedModes.h"

namespace quillo {

enum class eGameState;
enum class eScreenType;
enum class PopUpType;

/// What the displays of the challenge and of the special set have alike: how play starts, pauses and is left.
class SideModeHud : public SoloDisplay {
public:
    /// The tag of the action that holds the display's next delayed step; whatever makes that step needless stops it.
    static constexpr int PendingStepAction = 1;

    void OnTouchBegan(Vec2 point) override;
    void onKeyReleased(Key key) override;
    /// Whether the back key was pressed within the last two seconds of play.
    bool IsBack() const { return m_backWindow.isOpen(); }
    void setBackStatus(bool pressed) { m_backWindow.setOpen(pressed); }

    void setEnableUIButtons(bool enable) override;
    /// Shows or hides the clear button. No puzzle asks for it yet.
    void setClearButtonEnable(bool enable);
    void setClearButtonsPosition(Vec2 position);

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

    Ref<Menu> m_menu = make<Menu>();
    BackPressWindow m_backWindow;

private:
    void buildClearButton();
    void OnClearButtonPressed();

    MenuItem* m_clearButton = nullptr;
};

} // namespace quillo
