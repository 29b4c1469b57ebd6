#pragma once

#include "core/popup/PopUp.h"

namespace quillo {

/// Asks whether to leave the game; reports "Yes" or "Close".
class ExitPopUp final : public PopUp {
public:
    explicit ExitPopUp(Callback onResult);
};

} // namespace quillo
