/*
 * Offers a yes and a no button under a notice and only reports the choice; ending the game is left
 * to the receiver of the result.
 */
#include "menus/ExitPopUp.h"

#include "core/ui/Kit.h"
#include "menus/MenuWidgets.h"

namespace quillo {

namespace {

constexpr int YesTag = 2;
constexpr float TipsY = 531;

} // namespace

ExitPopUp::ExitPopUp(Callback onResult) : PopUp(std::move(onResult))
{
    host().PostAnalyticsScreen("GameExit");
    me_bIsPopUpCanRemove = true;

    addPanel(DesignCentre, UsualPanelHeight);
    addHeader(UsualHeaderY, translate("Exit"), "ExitIcon.png");
    addNotice(711.5, 2.3125, translate("ExitNotification"));
    addTipsBox(TipsY);
    setNativeAdCentre({DesignCentre.x, TipsY});

    addCloseButton(UsualHeaderY);
    addButton(makeYesButton(reporter(YesTag, result::Yes)), {.at = {DesignCentre.x, 368}, .tag = YesTag});
    // No gives the same result as the close button, so the receiver has two answers to handle, not
    // three.
    addButton(makeNoButton(reporter(CloseTag, result::Close)), {.at = {DesignCentre.x, 223}, .tag = CloseTag});
}

} // namespace quillo
