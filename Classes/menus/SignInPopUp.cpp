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
    // As the other pop-ups with a tip: the tip just under the title, and the two answers under it.
    addTipsBox(674, 3.5);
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
                       method(this, &SignInPopUp::OnPlayServiceButtonPressed), {});
    addButton(signIn.item, {.at = {DesignCentre.x, 434}});
    m_pSignInLabel = signIn.label;

    // For good: nothing turns the reminder on again.
    addButton(makeFlatButton(BigFlatButton, {.text = translate("DontRemind"), .size = 36},
                             method(this, &SignInPopUp::OnDontRemind), {.face = tone::Red})
                  .item,
              {.at = {DesignCentre.x, 253}});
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
