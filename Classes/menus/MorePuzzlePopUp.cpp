/*
 * Builds a notice with two options below it. The language option closes the pop-up with a result,
 * while the update option only reports an empty one.
 */
#include "menus/MorePuzzlePopUp.h"

#include "core/ui/Kit.h"
#include "menus/MenuWidgets.h"

namespace quillo {

MorePuzzlePopUp::MorePuzzlePopUp(Callback onResult) : PopUp(std::move(onResult))
{
    host().PostAnalyticsScreen("MorePuzzle");
    // Set anew by the constructor, as the other pop-ups of the menu do.
    me_bIsPopUpCanRemove = true;

    addPanel(DesignCentre, UsualPanelHeight);
    addHeader(UsualHeaderY, translate("MoreComingSoon"), image::RateIcon);
    addNotice(635, 3, translate("MorePuzzle"));

    addCloseButton(UsualHeaderY);
    addOption(399, "Language", image::LanguageIcon, [this](MenuItem&) { closeWith(result::Language); });
    // The game has no store page to send the player to.
    addOption(286, "CheckUpdate", image::GameServiceIcon, [this](MenuItem&) { report(result::None); });
}

void MorePuzzlePopUp::addOption(float y, std::string_view textTag, std::string_view icon, MenuItem::Handler onPressed)
{
    const CaptionedButton button = makeFlatButton(
        {6.875, 1.343}, {.text = translate(textTag), .size = 35, .icon = icon}, std::move(onPressed), {});
    // Only the button is handed on; its label and icon go with it as children.
    addButton(button.item, {.at = {DesignCentre.x, y}});
}

} // namespace quillo
