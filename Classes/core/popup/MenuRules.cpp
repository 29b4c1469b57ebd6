/*
 * Decides how pop-ups over the main menu open, close and hand control back. The close result, the
 * back key and a dismissing tap all go through close(), which refreshes the menu data and slides
 * the pop-up out; onRemoved() then finishes the work. From there the menu becomes usable again,
 * another pop-up takes over, or the first puzzle starts.
 */
#include "board/GameScene.h"
#include "core/popup/PopUpRules.h"
#include "core/ui/Kit.h"
#include "engine/app/Director.h"
#include "menus/MenuLayer.h"

namespace quillo {

namespace {

class MenuRules final : public ScreenRules<MenuLayer> {
public:
    using ScreenRules::ScreenRules;

    void setPlayEnabled(bool enabled) override
    {
        m_screen.setEnableUIButtons(enabled);
        m_screen.setEnableNativeAds(enabled);
    }

    void onOpening() override { host().HideBanner(); }

    void onResult(std::string_view name) override
    {
        // Other results are ignored here and leave the pop-up open.
        if (name != result::Close && name != result::SavedGames)
            return;
        if (name == result::SavedGames || type() == PopUpType::DailyBonus)
            m_screen.setTouchOnStatus(true);
        close();
    }

    void onRemoved(PopUpType closed) override
    {
        restorePolling(closed);
        if (m_screen.IsScreenShotRequired()) {
            // The request is cleared before the capture, so one request gives one picture.
            m_screen.setScreenShotRequirementStatus(false);
            m_screen.CaptureScreen();
        }
        // A pop-up or the first puzzle that follows keeps the buttons and the banner off: they must not flash on
        // between.
        if (closed == PopUpType::Language && !store().getBool(key::FirstPuzzleStarted)) {
            startFirstPuzzle();
            return;
        }
        m_screen.OnAchievementShare();
        // Checked after OnAchievementShare(), so that a pop-up opened there keeps the menu
        // disabled.
        if (!m_manager.isBusy())
            setPlayEnabled(true);
    }

    void onBackKey() override
    {
        // With a pop-up open, the key closes it if that is allowed; with none, it asks whether to
        // exit. A busy manager or a running mini roll swallows the key.
        if (m_manager.mayDismiss()) {
            playClickSound();
            close();
        } else if (!m_manager.isBusy() && !me_bIsMiniRollStart) {
            playClickSound();
            askToExit();
        }
    }

    bool onTouchBegan(Vec2 point) override
    {
        if (isDismissingTap(point) && !me_bIsMiniRollCaptured)
            close();
        // Takes the touch while a pop-up is open, even when the tap closes nothing.
        return type() != PopUpType::None;
    }

private:
    void close()
    {
        m_screen.UpdateMenuData();
        slideOut();
    }

    void askToExit()
    {
        m_screen.setEnableUIButtons(false);
        postConversion("FullScreenAds", "OnGameExit");
        host().ShowAdvertisement(AdvertisementType::OnExit);
        m_manager.LoadPopUp(PopUpType::Exit);
    }

    void startFirstPuzzle()
    {
        // Written out before the scene changes, so that closing the language pop-up later does not
        // start a first puzzle again.
        store().setBool(key::FirstPuzzleStarted, true);
        store().flush();
        m_screen.setEnableUIButtons(false);
        // The counters are zeroed before the new scene is constructed.
        me_iPlayedTime = 0;
        me_iPuzzleCount = 0;
        director().replaceScene(make<GameScene>(), Transition::slideFromRight(0.5));
    }
};

} // namespace

std::unique_ptr<PopUpRules> makeMenuRules(PopUpManager& manager, Layer& owner)
{
    return std::make_unique<MenuRules>(manager, owner);
}

} // namespace quillo
