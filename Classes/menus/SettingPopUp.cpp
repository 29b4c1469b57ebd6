/*
 * Builds the settings pop-up row by row and keeps the global flags, the store and the host in step
 * with its switches. The constructor lays out toggles and buttons first and then subscribes to the
 * host's events. Signing in or out starts a wait that the matching success or failure event ends.
 * The rating row changes into a feedback row once the player has been asked to rate.
 */
#include "menus/SettingPopUp.h"

#include "core/Links.h"
#include "core/ui/Kit.h"
#include "engine/app/Director.h"
#include "menus/MenuWidgets.h"
#include "progress/StatsManager.h"

namespace quillo {

namespace {

constexpr float HeaderY = 896;
constexpr int CreditsTag = 3;

std::string_view switchImage(bool on)
{
    return on ? "On.png" : "Off.png";
}

/// Flips a setting, stores it, and shows it on its switch.
void flip(bool& setting, std::string_view storeKey, MenuItem& toggle)
{
    // The setting is a reference to a global flag, so the game sees the change at once and the
    // store keeps it for the next launch.
    setting = !setting;
    store().setBool(storeKey, setting);
    store().flush();

    // The cast is unchecked: a handler that calls this may only be attached to an item that really
    // is a MenuItemSprite.
    auto& item = static_cast<MenuItemSprite&>(toggle);
    // The item has separate pictures for rest and press. Changing just one would show the old
    // state in the other.
    item.setNormalImage(make<Sprite>(switchImage(setting)));
    item.setSelectedImage(make<Sprite>(switchImage(setting)));
}

} // namespace

SettingPopUp::SettingPopUp(Callback onResult) : PopUp(std::move(onResult))
{
    host().PostAnalyticsScreen("Settings");
    me_bIsPopUpCanRemove = true;

    addPanel(DesignCentre, 840);
    addHeader(HeaderY, translate("Settings"), image::SettingsIcon);
    addCloseButton(HeaderY);
    buildToggles();
    buildButtons();
    listenToHost();
}

void SettingPopUp::buildToggles()
{
    addBand(684.5, 3.7375);
    addToggle(725, translate("Sound"), me_bSound, method(this, &SettingPopUp::OnSoundButtonPressed));
    addToggle(644, translate("Notification"), me_bPushNotification, method(this, &SettingPopUp::OnPushButtonPressed));
    // Tells the host the current choice each time the pop-up is built, not only when the switch is
    // pressed.
    host().NotificationStatus(me_bPushNotification);
}

void SettingPopUp::addToggle(float y, std::string_view caption, bool on, MenuItem::Handler onPressed)
{
    add(systemLabel(caption, {.size = 40, .fit = {320, 0}}), {.at = {158, y}, .anchor = edge::Left, .z = 2});
    addButton(makeIconButton(switchImage(on), std::move(onPressed)), {.at = {554, y}});
}

void SettingPopUp::buildButtons()
{
    const auto addRow = [this](float y, CaptionedButton button) {
        addButton(button.item, {.at = {DesignCentre.x, y}, .scale = 0.8});
        return button;
    };

    // The caption names what a press will do, not the present state: a player who is signed in
    // reads "SignOut".
    const std::string signInText = translate(host().isPlayServicesLoggedIn() ? "SignOut" : "SignIn");
    m_pSignInLabel = addRow(498, makeWideButton(image::GameServiceIcon, signInText,
                                                method(this, &SettingPopUp::OnPlayServiceButtonPressed)))
                         .label;

    const CaptionedButton rate = addRow(
        393.5, makeWideButton(image::RateIcon, translate("Rate"), method(this, &SettingPopUp::OnRateButtonPressed)));
    m_pRateLabel = rate.label;
    m_pRateIcon = rate.icon;
    // This has to follow the two assignments above, as showFeedbackRow() uses both pointers.
    if (me_bIsRated)
        showFeedbackRow();

    addRow(289, makeWideButton(image::CreditsIcon, translate("Credits"), reporter(CreditsTag, result::Credits)))
        .item->setTag(CreditsTag);

    auto achievements = makeSquareButton(method(this, &SettingPopUp::OnAchievementButtonPressed));
    achievements->addCustomChild(make<Sprite>("Achievement_Icon.png"),
                                 {.at = {54, 12}, .anchor = edge::Bottom, .z = 1});
    addButton(achievements, {.at = {DesignCentre.x, 170}});
}

void SettingPopUp::listenToHost()
{
    listen(event::PlayServiceLogInSucceed, method(this, &SettingPopUp::OnPlayServiceLogInSucceed));
    listen(event::PlayServiceLogOutSucceed, method(this, &SettingPopUp::OnPlayServiceLogOutSucceed));
    listen(event::DataSyncSucceed, method(this, &SettingPopUp::OnDataSyncSucceed));
    // A failure only lifts the wait. The pop-up stays open, so the player can try again.
    for (const char* failure : {event::PlayServiceLogInFailed, event::PlayServiceLogOutFailed, event::DataSyncFailed})
        listen(failure, [this] { setWaitingForHost(false); });
}

void SettingPopUp::showFeedbackRow()
{
    m_pRateLabel->setString(translate("SendUsFeedback"));
    m_pRateIcon->setImage("ContactUsIcon.png");
}

void SettingPopUp::OnButtonPressed(MenuItem& sender)
{
    // Any sender without the credits tag counts as a close.
    closeWith(sender.getTag() == CreditsTag ? result::Credits : result::Close);
}

void SettingPopUp::OnSoundButtonPressed(MenuItem& toggle)
{
    playClickSound();
    flip(me_bSound, key::Sound, toggle);
}

void SettingPopUp::OnPushButtonPressed(MenuItem& toggle)
{
    playClickSound();
    // The host is told before flip() changes the flag, hence the negation. With the flag at true,
    // the host gets false and flip() then stores false.
    host().NotificationStatus(!me_bPushNotification);
    flip(me_bPushNotification, key::PushNotification, toggle);
}

void SettingPopUp::OnRateButtonPressed()
{
    // The same button has two roles: until the flag is set it asks for a rating, and after that it
    // opens a mail.
    if (me_bIsRated) {
        director().openUrl(links::ContactMail);
        return;
    }
    askForRating(RateAppType::Requested);
    // The request itself sets the flag; no answer from the player is looked at.
    me_bIsRated = true;
    store().setBool(key::RateApp, true);
    store().flush();
    showFeedbackRow();
}

void SettingPopUp::OnAchievementButtonPressed()
{
    playClickSound();
    host().ShowAchievements();
}

void SettingPopUp::OnPlayServiceButtonPressed()
{
    // The wait begins before the call, so that even an answer given during the call finds it set
    // and can lift it.
    setWaitingForHost(true);
    if (host().isPlayServicesLoggedIn())
        host().PlayServicesLogOut();
    else
        host().PlayServicesLogIn();
}

void SettingPopUp::OnPlayServiceLogInSucceed()
{
    m_pSignInLabel->setString(translate("SignOut"));
    setWaitingForHost(false);
    closeWith(result::SignIn);
}

void SettingPopUp::OnPlayServiceLogOutSucceed()
{
    // Unlike a sign-in, a sign-out leaves the pop-up open, so the row must now offer the opposite
    // action.
    m_pSignInLabel->setString(translate("SignIn"));
    setWaitingForHost(false);
}

void SettingPopUp::OnDataSyncSucceed()
{
    stats().restoreFromCloud(host().getDataFromCloud());
    closeWith(result::SavedGames);
}

} // namespace quillo
