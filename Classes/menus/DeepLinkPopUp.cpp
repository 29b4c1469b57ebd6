/*
 * Builds an invitation to one of two modes, with a button to accept it. The constructor makes the
 * frame and the buttons, and one of the two builders fills in the header, texts and picture.
 * Accepting and closing report different results, so the receiver can tell them apart.
 */
#include "menus/DeepLinkPopUp.h"

#include "core/ui/Kit.h"
#include "menus/MenuWidgets.h"

namespace quillo {

namespace {

constexpr int ChallengeMode = 1;
constexpr int TryNowTag = 2;

} // namespace

DeepLinkPopUp::DeepLinkPopUp(Callback onResult) : PopUp(std::move(onResult))
{
    host().PostAnalyticsScreen("DeepLink");
    me_bIsPopUpCanRemove = true;

    addPanel(DesignCentre, UsualPanelHeight);
    // Only the stored number 1 selects the challenge; any other, 0 included, shows the versus
    // offer.
    if (store().getInt(key::PromotedMode) == ChallengeMode)
        buildChallengeOffer();
    else
        buildVersusOffer();
    setNativeAdCentre({DesignCentre.x, 531});

    addCloseButton(UsualHeaderY, result::DeepLinkClose);
    const CaptionedButton tryNow = makeFlatButton(BigFlatButton, {.text = translate("Trynow"), .size = 48},
                                                  reporter(TryNowTag, result::DeepLink), {});
    addButton(tryNow.item, {.at = {DesignCentre.x, 223}, .tag = TryNowTag});
}

void DeepLinkPopUp::buildChallengeOffer()
{
    addHeader(UsualHeaderY, translate("Challenge"), "RushIcon.png");
    addText(755, "Deep_linking_challenge1");
    addText(645, "Deep_linking_challenge2");
    // Anchored at its bottom edge, a taller picture grows upwards, away from the text at 360.
    add(make<Sprite>("clock_Icon.png"), {.at = {DesignCentre.x, 440.5}, .anchor = edge::Bottom, .z = 1});
    addText(360, "Deep_linking_challenge3");
}

void DeepLinkPopUp::buildVersusOffer()
{
    addHeader(UsualHeaderY, translate("Multiplayer"), "MultiPlayerIcon.png");
    addText(755, "Deep_linking_ multiplayer1");
    addText(645, "Deep_linking_multiplayer2");
    add(make<Sprite>("Multi_vs.png"), {.at = {DesignCentre.x, 340.5}, .anchor = edge::Bottom, .z = 1});
}

void DeepLinkPopUp::addText(float y, std::string_view tag)
{
    // A text is fitted to a height of 96, which keeps the upper two, 110 apart, from touching in a
    // long translation.
    add(systemLabel(translate(tag), {.size = 32, .wrap = 500, .fit = {500, 96}}), {.at = {DesignCentre.x, y}, .z = 1});
}

} // namespace quillo
