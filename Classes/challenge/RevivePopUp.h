#pragma once

#include "core/popup/PopUp.h"

namespace quillo {

/// The one last chance of a challenge run.
class RevivePopUp final : public PopUp {
public:
    explicit RevivePopUp(Callback onResult);
};

} // namespace quillo
