#pragma once

#include "core/popup/PopUp.h"
#include "core/popup/PopUpType.h"

namespace quillo {

/// Whether a pop-up manager can open this type.
bool isManagedPopUp(PopUpType type);

/// Null for any other type.
Ref<PopUp> makePopUp(PopUpType type, Callback onResult);

} // namespace quillo
