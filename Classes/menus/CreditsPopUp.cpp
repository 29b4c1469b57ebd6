/*
 * Lays out the credits, the contact line and the version, all from the constructor. Plain texts go
 * in through add, while the two labels that can be pressed go in through addButton and have the
 * director open their link.
 */
#include "menus/CreditsPopUp.h"

#include "core/Links.h"
#include "core/ui/Kit.h"
#include "engine/app/Director.h"

#include <algorithm>
#include <cctype>

namespace quillo {

namespace {

std::string contactAddressInCapitals()
{
    const std::string_view link = links::ContactMail;
    // Keeps what follows the first colon, so "scheme:name" becomes "name". Without a colon find
    // returns npos, and npos + 1 wraps to 0, which keeps the whole link.
    std::string address(link.substr(link.find(':') + 1));
    // The parameter is unsigned char because toupper is undefined for negative values other than
    // EOF. The capitals are for display only; OnLinkPressed opens the link as it is stored.
    std::ranges::transform(address, address.begin(), [](unsigned char c) { return std::toupper(c); });
    return address;
}

} // namespace

CreditsPopUp::CreditsPopUp(Callback onResult) : PopUp(std::move(onResult))
{
    host().PostAnalyticsScreen("Credits");
    me_bIsPopUpCanRemove = true;

    addPanel(DesignCentre, UsualPanelHeight);
    addHeader(UsualHeaderY, translate("Credits"), image::CreditsIcon);
    addCloseButton(UsualHeaderY);
    buildCreditLines();
    buildFooter();
}

void CreditsPopUp::buildCreditLines()
{
    const auto addLines = [this](std::string_view tag, float y, float height) {
        add(systemLabel(translate(tag), {.size = 24, .fit = {530, height}}), {.at = {DesignCentre.x, y}, .z = 1});
    };
    addBand(494, 9.90625);
    addLines("ProducedBy", 675, 230);
    addLines("BrennicTeam", 480, 100);
    addLines("SpecialThanks", 330, 130);
}

void CreditsPopUp::buildFooter()
{
    constexpr float TextSize = 18;
    // The caption ends at this point and the address begins there, one anchored right and the
    // other left, so the two read as one line however long the translated caption is.
    constexpr Vec2 MailLineJoint{320, 204};
    constexpr float LastLineY = 150;

    add(systemLabel(translate("MailUs"), {.size = TextSize, .fit = {190, 0}}),
        {.at = MailLineJoint, .anchor = edge::Right, .z = 1});
    addButton(make<MenuItemLabel>(trueTypeLabel(" : " + contactAddressInCapitals(), {.size = TextSize}),
                                  method(this, &CreditsPopUp::OnLinkPressed)),
              {.at = MailLineJoint, .anchor = edge::Left});

    add(systemLabel(translate("Version") + " : " + host().getUpdateVersion(), {.size = TextSize, .fit = {250, 0}}),
        {.at = {246.5, LastLineY}, .z = 1});
    addButton(make<MenuItemLabel>(trueTypeLabel("PRIVACY POLICY", {.size = TextSize}),
                                  method(this, &CreditsPopUp::OnPrivacyPressed)),
              {.at = {521.5, LastLineY}});
}

void CreditsPopUp::OnLinkPressed()
{
    director().openUrl(links::ContactMail);
}

void CreditsPopUp::OnPrivacyPressed()
{
    director().openUrl(links::PrivacyPolicy);
}

} // namespace quillo
