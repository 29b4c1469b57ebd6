#include "core/ui/ButtonFace.h"

#include "core/ui/Layout.h"

namespace quillo {

Node* stretchWithFace(CMenuItemImage& button, Scale stretch)
{
    button.setScale(stretch);
    return button.addCustomChild(make<Node>(),
                                 {.at = centreOf(button), .scale = {1 / stretch.x, 1 / stretch.y}, .z = 2});
}

} // namespace quillo
