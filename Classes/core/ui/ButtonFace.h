#pragma once

#include "core/ui/CMenuItemImage.h"

namespace quillo {

/// Stretches a flat button and gives it a face for its captions and icons. On the face the stretch is undone: (0, 0) is
/// the middle of the button, and a unit is a design unit.
Node* stretchWithFace(CMenuItemImage& button, Scale stretch);

} // namespace quillo
