/*
 * Asks the host for its cloud save when the player says yes, and closes once the host has
 * answered. The yes button only starts the exchange; the answer comes later as one of the two
 * events the constructor listens for. Both endings close with the same result.
 */
#include "menus/SavedGamePopUp.h"

#include "core/ui/Kit.h"
#include "menus/MenuWidgets.h"
#include "progress/StatsManager.h"

namespace quillo {

SavedGamePopUp::SavedGamePopUp(Callback onResult) : PopUp(std::move(onResult))
{
    host().PostAnalyticsScreen("SavedGames");
    me_bIsPopUpCanRemove = true;
    me_bIsMiniRollStart = false;

    addPanel(DesignCentre, UsualPanelHeight);
    addHeader(UsualHeaderY, "", "Cloud.png");
    addNotice(636.5, 3.921875, translate("SavedGamesNotification"));

    addCloseButton(UsualHeaderY);
    addButton(makeYesButton(method(this, &SavedGamePopUp::OnDataSyncButtonPressed)), {.at = {DesignCentre.x, 389.5}});
    addButton(makeNoButton(reporter(CloseTag, result::Close)), {.at = {DesignCentre.x, 244.5}, .tag = CloseTag});

    listen(event::DataSyncSucceed, method(this, &SavedGamePopUp::OnDataSyncSucceed));
    listen(event::DataSyncFailed, method(this, &SavedGamePopUp::OnDataSyncFailed));
}

void SavedGamePopUp::OnDataSyncButtonPressed()
{
    playClickSound();
    setWaitingForHost(true);
    host().ShowCloudData();
}

void SavedGamePopUp::OnDataSyncSucceed()
{
    // Restoring comes before closing, so that whoever receives the result finds the progress
    // already replaced.
    stats().restoreFromCloud(host().getDataFromCloud());
    closeWith(result::SavedGames);
}

void SavedGamePopUp::OnDataSyncFailed()
{
    closeWith(result::SavedGames);
}

} // namespace quillo
