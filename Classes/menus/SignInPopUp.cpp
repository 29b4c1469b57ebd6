#include "menus/SignInPopUp.h"

#include "core/ui/Kit.h"
#include "menus/MenuWidgets.h"

namespace quillo {

SignInPopUp::SignInPopUp(Callback onResult) : PopUp(std::move(onResult))
{
    host().PostAnalyticsScreen("SignIn");
    me_bIsPopUpCanRemove = true;

    addPanel(DesignCentre, UsualPanelHeight);
    addHeader(UsualHeaderY, translate("SignIn"), image::GameServiceIcon);
    addTipsBox(612, 3);
    buildButtons();

    listen(event::PlayServiceLogInSucceed, method(this, &SignInPopUp::OnPlayServiceLogInSucceed));
    listen(event::PlayServiceLogInFailed, method(this, &SignInPopUp::OnPlayServiceLogInFailed));
}

void SignInPopUp::buildButtons()
{
    addCloseButton(UsualHeaderY);

    const std::string caption = translate(host().isPlayServicesLoggedIn() ? "SignOut" : "SignIn");
    const CaptionedButton signIn =
        makeFlatButton(BigFlatButton, {.text = caption, .size = 42, .icon = image::GameServiceIcon},
                       method(this, &SignInPopUp::OnPlayServiceButtonPressed), {.face = tone::Red});
    addButton(signIn.item, {.at = {DesignCentre.x, 303}});
    m_pSignInLabel = signIn.label;

    auto dontRemind = systemLabel(translate("DontRemind"), {.size = 25, .fit = {500, 0}});
    dontRemind->setBox({0, 48});
    addButton(make<MenuItemLabel>(dontRemind, method(this, &SignInPopUp::OnDontRemind)), {.at = {DesignCentre.x, 175}});
}

void SignInPopUp::OnPlayServiceButtonPressed()
{
    // Not a full wait for the host: the back key and an outside tap may still close the reminder.
    m_pMenu->setEnabled(false);
    host().PlayServicesLogIn();
}

void SignInPopUp::OnPlayServiceLogInSucceed()
{
    m_pSignInLabel->setString(translate("SignOut"));
    closeWith(result::SignIn);
}

void SignInPopUp::OnPlayServiceLogInFailed()
{
    m_pMenu->setEnabled(true);
}

void SignInPopUp::OnDontRemind()
{
    playClickSound();
    me_bRemindSignIn = false;
    store().setBool(key::RemindSignIn, false);
    store().flush();
    closeWith(result::Close);
}

} // namespace quillo
