#pragma once

#include "core/popup/PopUp.h"

namespace quillo {

/// The results of a challenge run.
class RGameCompletePopUp final : public PopUp {
public:
    explicit RGameCompletePopUp(Callback onResult);
};

} // namespace quillo
