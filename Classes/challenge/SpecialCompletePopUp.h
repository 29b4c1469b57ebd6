#pragma once

#include "core/popup/PopUp.h"

namespace quillo {

/// The full-screen celebration of a completed special set.
class SpecialCompletePopUp final : public PopUp {
public:
    explicit SpecialCompletePopUp(Callback onResult);
};

} // namespace quillo
