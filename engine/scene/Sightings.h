#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {

/// One thing that a subtree shows, with its box on screen in design units.
struct Sighting {
    enum class Kind {
        Text,    ///< The inked part of a label.
        Picture, ///< The part of a sprite's image that is not clear.
        Button,  ///< A menu item that a touch would press now.
    };

    Kind kind;
    const Node* node;
    Rect box;
};

/// What the subtree draws in its next frame, in drawing order: only what is shown and not wholly faded out, and the
/// buttons among it.
std::vector<Sighting> sightAll(const Node& root);
/// Only the buttons, which takes no picture's pixels.
std::vector<Sighting> sightButtons(const Node& root);

/// Whether two boxes share more than a graze of `margin` across and up.
bool overlaps(const Rect& a, const Rect& b, float margin = 0);

} // namespace engine
