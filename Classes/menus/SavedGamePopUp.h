#pragma once

#include "core/popup/PopUp.h"

namespace quillo {

/// Offers to replace the player's progress with the host's cloud save. Either answer of the host closes it.
class SavedGamePopUp final : public PopUp {
public:
    explicit SavedGamePopUp(Callback onResult);

private:
    void OnDataSyncButtonPressed();
    void OnDataSyncSucceed();
    void OnDataSyncFailed();
};

} // namespace quillo
