#include "core/ui/ButtonFace.h"

#include "core/ui/ButtonPlate.h"
#include "core/ui/Layout.h"
#include "core/ui/Panels.h"

namespace quillo {

Node* stretchWithFace(CMenuItemImage& button, Scale stretch)
{
    button.setScale(stretch);
    // The plates and the captions keep design units, so that the corners stay round and every face sinks alike.
    const Scale undone{1 / stretch.x, 1 / stretch.y};
    for (Node* image : {button.getNormalImage(), button.getSelectedImage()}) {
        for (const Ref<Node>& child : image->getChildren()) {
            if (auto* plate = dynamic_cast<ButtonPlate*>(child.get())) {
                plate->resize({SquareSide * stretch.x, SquareSide * stretch.y + ButtonPlate::Lip});
                plate->setScale(undone);
            }
        }
    }
    button.setPressOffset({0, -ButtonPlate::Lip * undone.y});
    return button.addCustomChild(make<Node>(), {.at = centreOf(button), .scale = undone, .z = 2});
}

} // namespace quillo
