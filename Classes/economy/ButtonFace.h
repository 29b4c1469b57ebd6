#pragma once

#include "core/ui/Buttons.h"

namespace quillo {

/// The green of a button that gives something away.
inline constexpr Color OfferGreen{34, 238, 11};

/// Stretches a flat button and gives it a face for its captions and icons. On the face the stretch is undone: (0, 0) is
/// the middle of the button, and a unit is a design unit.
Node* stretchWithFace(CMenuItemImage& button, Scale stretch);

} // namespace quillo
