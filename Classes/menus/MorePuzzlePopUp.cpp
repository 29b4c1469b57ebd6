#include "menus/MorePuzzlePopUp.h"

#include "core/ui/Kit.h"
#include "menus/MenuWidgets.h"

namespace quillo {

namespace {

constexpr Scale ButtonStretch{6.875, 1.343};
constexpr float NoticeY = 635;

} // namespace

MorePuzzlePopUp::MorePuzzlePopUp(Callback onResult) : PopUp(std::move(onResult))
{
    host().PostAnalyticsScreen("MorePuzzle");
    me_bIsPopUpCanRemove = true;

    addPanel(DesignCentre, UsualPanelHeight);
    addHeader(UsualHeaderY, translate("MoreComingSoon"), 30);
    addBand(NoticeY, 3);
    add(systemLabel(translate("MorePuzzle"), {.wrap = 520, .fit = {520, 176}}),
        {.at = {DesignCentre.x, NoticeY}, .z = 1});

    addCloseButton(UsualHeaderY);
    addOption(399, "Language", image::LanguageIcon, [this](MenuItem&) { closeWith(result::Language); });
    // The game has no store page to send the player to.
    addOption(286, "CheckUpdate", image::GameServiceIcon, [this](MenuItem&) { report(result::None); });
}

void MorePuzzlePopUp::addOption(float y, std::string_view textTag, std::string_view icon, MenuItem::Handler onPressed)
{
    const CaptionedButton button =
        makeFlatButton(ButtonStretch, {.text = translate(textTag), .size = 35, .icon = icon}, std::move(onPressed), {});
    addButton(button.item, {.at = {DesignCentre.x, y}});
}

} // namespace quillo
