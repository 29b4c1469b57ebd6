/*
 * Builds a pop-up with two free offers whose answers end differently. A finished video closes it
 * with result::Skip and leaves the skipping itself to the receiver of that result. A successful
 * share pays SkipPrice in coins and keeps the pop-up open with its share button spent, so the
 * player can still choose the video.
 */
#include "economy/SkipPopUp.h"

#include "core/ui/Kit.h"

namespace quillo {

namespace {

constexpr float TipsY = 433;
constexpr Vec2 WhatsAppPlace{384, 188.5};
constexpr float FaceY = 57; ///< The middle of a button above its lip.
const Color Ink = inkOn(tone::Green);

} // namespace

SkipPopUp::SkipPopUp(Callback onResult) : CoinPopUp(std::move(onResult))
{
    me_bIsWhatsAppShare = false;
    me_bAds = store().getBool(key::Advertisements);
    me_bIsPopUpCanRemove = true;
    host().PostAnalyticsScreen("Skip");

    buildFrame();
    buildButtons();

    // The listeners come after the buttons, because the share handler uses m_pWhatsAppButton,
    // which buildButtons sets.
    listenForVideo(method(this, &SkipPopUp::OnVideoAdsSucceed));
    listenForAnswer(Request::Share, event::WhatsAppSuccess, method(this, &SkipPopUp::OnWhatsAppShareSuccess),
                    event::WhatsAppFailed);
}

void SkipPopUp::buildFrame()
{
    addPanel(DesignCentre, UsualPanelHeight);
    addHeader(UsualHeaderY, "SKIP", image::SkipIcon);
    addCloseButton(UsualHeaderY);
    addNotice(660, 4, translate("SkipNotification"));
    addTipsBox(TipsY);
    // The native ad shares its centre with the tips, away from the two offers below.
    setNativeAdCentre({DesignCentre.x, TipsY});
}

void SkipPopUp::buildButtons()
{
    addOffer({DesignCentre.x, 288.5}, image::VideoIcon, method(this, &SkipPopUp::OnWatchVideoButtonPressed))
        ->addCustomChild(systemLabel(translate("WatchVideo"), {.size = 40, .fit = {300, 84}, .shadow = NoShadow}),
                         {.at = {260, FaceY}, .tint = Ink, .z = 2});

    m_pWhatsAppButton = addOffer(WhatsAppPlace, image::WhatsAppIcon, method(this, &SkipPopUp::OnWhatsAppShare));
    m_pWhatsAppButton->addCustomChild(
        systemLabel(translate("Share"), {.size = 40, .fit = {190, 84}, .shadow = NoShadow}),
        {.at = {194, FaceY}, .tint = Ink, .z = 2});
    // Anchored at its right edge, the amount grows to the left when it has more digits and keeps
    // its distance from the coin at 397.
    m_pWhatsAppButton->addCustomChild(trueTypeLabel(formatText("+%d", SkipPrice), {.size = 30, .shadow = NoShadow}),
                                      {.at = {368, FaceY}, .anchor = edge::Right, .tint = Ink, .z = 2});
    m_pWhatsAppButton->addCustomChild(make<Sprite>(image::Coin), {.at = {397, FaceY}, .scale = 0.6, .z = 2});
    // The stored key outlives the pop-up, so a share used on an earlier visit is still shown, but
    // dimmed.
    if (!store().getBool(key::SkipShareOpen))
        disableAndDim(*m_pWhatsAppButton);
}

CMenuItemImage* SkipPopUp::addOffer(Vec2 at, std::string_view icon, MenuItem::Handler onPressed)
{
    // Both ways past the puzzle are free.
    CMenuItemImage* button =
        addButton(makeButton(buttonSize::Wide, std::move(onPressed), tone::Green), {.at = at, .scale = 0.8});
    // The child's scale multiplies with the button's 0.8, so the icon is drawn at 0.6 of its size.
    // Its place is likewise in the button's own coordinates, before scaling.
    button->addCustomChild(make<Sprite>(icon), {.at = {60, FaceY}, .scale = 0.75, .tint = Ink, .z = 2});
    return button;
}

void SkipPopUp::OnWatchVideoButtonPressed()
{
    if (isWaiting())
        return;
    playClickSound();
    requestVideo("OnSkipPopUp");
}

void SkipPopUp::OnWhatsAppShare()
{
    requestShare(ShareType::WhatsApp);
}

void SkipPopUp::OnVideoAdsSucceed()
{
    closeWith(result::Skip);
}

void SkipPopUp::OnWhatsAppShareSuccess()
{
    // The key is cleared before the coins are added, so that the payment's flush stores the used
    // share along with them.
    store().setBool(key::SkipShareOpen, false);
    addCoinsAndNotify(SkipPrice);
    // The pop-up stays open after a share, so the button must be disabled here as well as in
    // buildButtons; otherwise the same visit could ask for a second one.
    disableAndDim(*m_pWhatsAppButton);
    doCoinAddUpAnimation(WhatsAppPlace, SkipPrice);
}

} // namespace quillo
