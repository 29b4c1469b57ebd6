#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {

/// One thing that a subtree shows, with its box on screen in design units.
struct Sighting {
    enum class Kind {
        Text,    ///< The inked part of a label.
        Picture, ///< The part of a sprite's image that is not clear.
        Button,  ///< A menu item that is shown or that a touch would press now, with all that it draws.
    };

    Kind kind;
    const Node* node;
    Rect box;
    bool pressable = false; ///< A button that a touch would press now.
};

/// What the subtree draws in its next frame, in drawing order: only what is shown and not wholly faded out, and the
/// buttons among it, with those that a touch would press however faded they are.
std::vector<Sighting> sightAll(const Node& root);
/// Only the buttons that a touch would press, which takes no picture's pixels.
std::vector<Sighting> sightButtons(const Node& root);

/// Of what `sightAll` saw, what a player can read: what is drawn after the last picture that spans the whole screen,
/// as a pop-up's dim does.
std::vector<Sighting> inSight(std::vector<Sighting> seen, Size screen);

/// How much a box laid over the seen would hide of them: of their texts, their buttons and their pictures, each counted
/// by the part of its box that is hidden, so that a text hidden whole counts one. A picture counts a quarter, since
/// its ink seldom fills its box; one larger than the box every way, or laid side by side as the tiles of a pattern,
/// is the ground on which the box lies, and counts nothing. Nodes under `except` are not counted.
float hiddenBy(const std::vector<Sighting>& seen, const Rect& box, const Node* except = nullptr);

/// The offset nearest to none by which the box, moved in steps of `step` and kept within `room`, hides nothing of the
/// seen (as `hiddenBy` counts): up and down only, lower first, unless `across`. Where there is no such place, the one
/// that hides least.
Vec2 clearOffset(const std::vector<Sighting>& seen, const Rect& box, const Rect& room, bool across = false,
                 const Node* except = nullptr, float step = 8);

/// Whether two boxes share more than a graze of `margin` across and up.
bool overlaps(const Rect& a, const Rect& b, float margin = 0);

} // namespace engine
