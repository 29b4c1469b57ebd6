/*
 * Runs the life of a screen's pop-ups: LoadPopUp() builds one and hands it to the stage, its
 * result comes back through PopUpCallBack(), and UnLoadPopUp() tidies up once the stage has
 * removed it. Results that mean the same on every screen are handled here, and the rest go to the
 * screen's PopUpRules, as do touches and the back key. One pop-up is up at a time; a request made
 * meanwhile is kept in m_waiting and opened at the end of UnLoadPopUp().
 */
#include "core/popup/PopUpManager.h"

#include "core/Moments.h"
#include "core/host/ShareScreen.h"
#include "core/popup/PopUpFactory.h"
#include "core/popup/PopUpRules.h"
#include "core/ui/Kit.h"
#include "engine/app/Director.h"
#include "progress/AchievementManager.h"
#include "progress/SessionManager.h"
#include "progress/StatsManager.h"

#include <algorithm>

namespace quillo {

namespace {

// The screen type must match the owner's real class, because ScreenRules casts the owner to its
// screen without a check.
std::unique_ptr<PopUpRules> makeRules(PopUpManager& manager, Layer& owner, eScreenType screen)
{
    switch (screen) {
    case eScreenType::Menu: return makeMenuRules(manager, owner);
    case eScreenType::Career: return makeCareerRules(manager, owner);
    case eScreenType::Rush: return makeRushRules(manager, owner);
    case eScreenType::Special: break;
    }
    return makeSpecialRules(manager, owner);
}

/// The celebrations lay themselves out and bring their own entrance.
bool fillsScreen(PopUpType type)
{
    return type == PopUpType::LevelUp || type == PopUpType::SpecialComplete;
}

/// Whether the result is a name for the screen's LoadOtherPopUp().
bool asksForFollowUp(std::string_view name)
{
    // Leaderboard, Inbox and Video have no type in popUpTypeNamed(), yet take the same path: the
    // pop-up slides out and the screen gets the name.
    constexpr std::array Names{result::DailyBonus, result::Profile,     result::FreeQuillo, result::BuyQuillo,
                               result::Credits,    result::Leaderboard, result::Inbox,      result::Language,
                               result::Settings,   result::MiniRoll,    result::Video,      result::MorePuzzle};
    return std::ranges::find(Names, name) != Names.end();
}

} // namespace

// The rules receive a manager that is still being built. m_rules is declared before the type and
// follow-up members, so a rules constructor may keep the reference but must not ask about those.
PopUpManager::PopUpManager(Layer& owner, eScreenType screen) : m_rules(makeRules(*this, owner, screen)) {}

// Defined here because the header only declares PopUpRules, and unique_ptr needs the whole class
// to delete it.
PopUpManager::~PopUpManager() = default;

bool PopUpManager::mayDismiss() const
{
    // A pop-up that waits for the host clears me_bIsPopUpCanRemove through setWaitingForHost(),
    // which holds it open even when it is at rest.
    return isAtRest() && me_bIsPopUpCanRemove && !me_bIsMiniRollStart;
}

void PopUpManager::LoadPopUp(PopUpType type)
{
    if (!isManagedPopUp(type))
        return;
    // There is room for one waiting type, so a later request replaces an earlier one.
    if (getPopUp()) {
        m_waiting = type;
        return;
    }

    CheckWithUpdateCoinEvent();
    m_rules->onOpening();
    host().HideNativeAds();

    if (type == PopUpType::SideDrawer) {
        // Builds the drawer off screen and leaves it in the open phase, which the slide-in on the
        // next line requires.
        beginDrawerDrag();
        PopUpTransitionAnimation(PopUpTransitionType::In);
        return;
    }
    m_ePopUpType = type;
    Ref<PopUp> popUp = makePopUp(type, method(this, &PopUpManager::PopUpCallBack));
    // A full-screen pop-up gets no dim and no slide, so onSettled() is not called when it opens,
    // only when it goes.
    if (fillsScreen(type))
        hold(std::move(popUp));
    else
        PopUpEnterAnimation(std::move(popUp), method(this, &PopUpManager::setPopUpAnimationCompleted));
}

void PopUpManager::PopUpTransitionAnimation(PopUpTransitionType transition)
{
    const bool isDrawer = m_ePopUpType == PopUpType::SideDrawer;
    if (transition == PopUpTransitionType::Out) {
        // The drawer leaves by the left edge it came from; other pop-ups enter from the left and
        // leave to the right.
        PopUpExitAnimation(isDrawer ? OffLeft : OffRight, method(this, &PopUpManager::UnLoadPopUp));
    } else if (isAtRest()) {
        slideIn(isDrawer ? Vec2{DrawerWidth, DesignCentre.y} : DesignCentre,
                method(this, &PopUpManager::setPopUpAnimationCompleted));
    }
}

void PopUpManager::dismissAtOnce()
{
    if (!beginClosing())
        return;
    // Closing is marked at once but the removal waits for an action, since the call may come from
    // inside the pop-up's own result callback. The stage is emptied before UnLoadPopUp(), which
    // may open the waiting pop-up.
    runAction(act::call([this] {
        removePopUp();
        UnLoadPopUp();
    }));
}

void PopUpManager::LoadOtherPopUp(std::string_view name)
{
    // The slide-out starts first, so the pop-up has gone when the delay ends in the same step.
    PopUpTransitionAnimation(PopUpTransitionType::Out);
    // Keeps isBusy() true when the old pop-up has gone, until onRemoved() has run.
    m_followUpDue = true;
    m_rules->LoadOtherPopUpWithDelay(SlideSeconds, name);
}

void PopUpManager::CheckOptionForEarnCoins()
{
    CheckWithUpdateCoinEvent();
    setGamePlayAndEnableButtons(false);
    if (!host().isPromotionOfferAvailable() || !IsPromotionAvailable()) {
        LoadPopUp(PopUpType::NotEnoughCoins);
        return;
    }
    // The screen stays paused until it polls the host's answer. The back key would be a way around that.
    me_IsBack = false;
    postConversion("PromotionOffer", "OnPrompt");
    host().ShowCrossPromotionOffer();
    // The stored time is what IsPromotionAvailable() compares with today, so the next request that
    // day gets the NotEnoughCoins pop-up instead.
    storeNow(key::PromotionShowTime);
    store().flush();
}

void PopUpManager::setGamePlayAndEnableButtons(bool enable)
{
    m_rules->setPlayEnabled(enable);
}

void PopUpManager::PopUpCallBack()
{
    if (!getPopUp() || isClosing())
        return;

    const std::string_view name = getPopUp()->getResultName();
    if (asksForFollowUp(name)) {
        LoadOtherPopUp(name);
    } else if (name == result::Revive) {
        // The price is taken here, before the screen is given the name; this is why Revive is not
        // in the list of asksForFollowUp().
        addCoins(-RevivePrice);
        LoadOtherPopUp(name);
    } else if (name == result::AskHelp) {
        askForHelp();
    } else if (name == result::Yes) {
        quitGame();
    } else {
        if (name == result::Replay)
            session().ResetSession();
        // These two start to leave before the rules act, so onResult() already finds the manager
        // closing.
        if (name == result::SignIn || name == result::Skip)
            PopUpTransitionAnimation(PopUpTransitionType::Out);
        m_rules->onResult(name);
    }
}

void PopUpManager::OnKeyButtonPressed()
{
    if (me_IsBack && !isClosing())
        m_rules->onBackKey();
}

bool PopUpManager::OnTouchBegan(Vec2 point)
{
    // While a pop-up slides out, touches are taken here without asking the rules, so they don't
    // reach what lies beneath.
    return isClosing() || m_rules->onTouchBegan(point);
}

void PopUpManager::OnTouchMoved(Vec2 point)
{
    m_rules->onTouchMoved(point);
}

void PopUpManager::OnTouchEnded(Vec2 /*point*/)
{
    m_rules->onTouchEnded();
}

void PopUpManager::OnTouchCancelled(Vec2 point)
{
    OnTouchEnded(point);
}

void PopUpManager::beginDrawerDrag()
{
    m_ePopUpType = PopUpType::SideDrawer;
    AddAlphaBg();
    hold(makePopUp(m_ePopUpType, method(this, &PopUpManager::PopUpCallBack)));
    getPopUp()->setPosition(OffLeft);
}

void PopUpManager::dragDrawer(float offset)
{
    // The dim deepens with the pull: at an offset of 160 of 320 the opacity is 230 * 160 / 320 =
    // 115. The offset should stay within 0 to DrawerWidth, and beginDrawerDrag() must have made
    // the dim and the drawer.
    getDim()->setOpacity(static_cast<int>(DimOpacity * offset / DrawerWidth));
    getPopUp()->setPositionX(offset);
}

void PopUpManager::UnLoadPopUp()
{
    // Cleared first, so that the rules see no current type; they learn which one went from the
    // argument of onRemoved().
    const PopUpType closed = std::exchange(m_ePopUpType, PopUpType::None);
    host().HideNativeAds();
    me_bIsPopUpCanRemove = false;
    me_bTutorialClue = false;
    stats().SaveStats();

    setPopUpAnimationCompleted();
    // A waiting pop-up counts as a follow-up, so isBusy() tells onRemoved() that another one is
    // coming.
    m_followUpDue = m_followUpDue || m_waiting != PopUpType::None;
    m_rules->onRemoved(closed);
    m_followUpDue = false;

    if (m_waiting != PopUpType::None) {
        // onRemoved() may have resumed the screen, so it is paused again before the next pop-up
        // opens.
        setGamePlayAndEnableButtons(false);
        LoadPopUp(std::exchange(m_waiting, PopUpType::None));
    }
}

void PopUpManager::CheckWithUpdateCoinEvent()
{
    m_rules->CreateUpdateCoinEvent();
}

void PopUpManager::setPopUpAnimationCompleted()
{
    m_rules->onSettled();
}

void PopUpManager::askForHelp()
{
    achievements().post(AchievementEvent::AskCount, 1);
    // The friends are asked about the screen under the drawer.
    setVisible(false);
    shareScreenShot(ShareType::AskHelp);
    setVisible(true);
    PopUpTransitionAnimation(PopUpTransitionType::Out);
}

bool PopUpManager::IsPromotionAvailable()
{
    return isBeforeToday(key::PromotionShowTime);
}

void PopUpManager::quitGame()
{
    stats().OnApplicationQuit();
    achievements().OnApplicationQuit();
    director().end();
    host().ExitGame();
}

} // namespace quillo
