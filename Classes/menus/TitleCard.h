#pragma once

#include "core/Prelude.h"

namespace quillo {

/// The white screen with the game's name, at the height `titleY`, and the maker's mark, laid out over the design area.
Ref<Node> makeTitleCard(std::string_view subtitle, float titleY);

/// Hangs the subtitle under the word mark.
Label* addSubtitle(Sprite& title, std::string_view subtitle, float size);

} // namespace quillo
